/*
 * Holds a look object under each key and turns a request for a screen or level into a key and a
 * phase, which the look found under that key then enters. A level number goes through the style
 * table first, and in full mix that number is the latest draw. `Init` has to run before the
 * requests, because until then the map is empty and a lookup finds nothing.
 */
#include "game/looks/PostManager.h"

#include <algorithm>

#include <fmt/core.h>

#include "base/Log.h"
#include "game/Constants.h"
#include "game/looks/Post.h"
#include "game/looks/styles/PostStateLow_Level1.h"
#include "game/looks/styles/PostStateLow_Level10.h"
#include "game/looks/styles/PostStateLow_Level2.h"
#include "game/looks/styles/PostStateLow_Level3.h"
#include "game/looks/styles/PostStateLow_Level4.h"
#include "game/looks/styles/PostStateLow_Level5.h"
#include "game/looks/styles/PostStateLow_Level6.h"
#include "game/looks/styles/PostStateLow_Level7.h"
#include "game/looks/styles/PostStateLow_Level8.h"
#include "game/looks/styles/PostStateLow_Level9.h"
#include "game/looks/styles/ScreenLooks.h"

namespace lumenfold {
namespace {

/// The look of each level from the first on. Five of them wear the style of another number.
constexpr std::array<std::string_view, 10> tLevelToStyleMap{
    "level1", "level2", "level5", "level7", "level8",
    "level6", "level4", "level3", "level9", "level10",
};

constexpr int kLastLevel = static_cast<int>(tLevelToStyleMap.size());
/// The look of the first level is kept for the story.
constexpr int kFirstFullMixLevel = 2;

}  // namespace

template <typename SomeLook>
SomeLook* PostManager::Add(std::string_view key) {
    auto look = std::make_unique<SomeLook>(mStage);
    // The plain pointer is taken before the move empties `look`, and it stays valid for as long as
    // the map holds the object.
    SomeLook* added = look.get();
    // The map keeps a view of the key and not its text, so the text must outlive the map, as the
    // literals in `Init` do.
    mPostStatesLow[key] = std::move(look);
    return added;
}

void PostManager::Init() {
    Add<PostStateLow_Intro>("intro");
    Add<PostStateLow_GameOver>("gameover");
    Add<PostStateLow_Leaderboards>("leaderboards");
    Add<PostStateLow_Level1>("level1");
    Add<PostStateLow_Level2>("level2");
    Add<PostStateLow_Level3>("level3");
    Add<PostStateLow_Level4>("level4");
    Add<PostStateLow_Level5>("level5");
    Add<PostStateLow_Level6>("level6");
    Add<PostStateLow_Level7>("level7");
    Add<PostStateLow_Level8>("level8");
    Add<PostStateLow_Level9>("level9");
    mLastLevelLook = Add<PostStateLow_Level10>("level10");
    mFullMixIndexes = {};
}

void PostManager::RandomizeFullMixIndex() {
    int level = 0;
    do {
        // Nine levels can be drawn and at most four are barred, so at least five stay open and the
        // loop can end. Empty slots equal no number and bar nothing.
        level = mRandom.between(kFirstFullMixLevel, kLastLevel);
    } while (std::ranges::count(mFullMixIndexes, std::optional{level}) > 0);
    // Pushes the oldest draw out and frees the front: 7, 3, 9, 4 with a new draw of 5 becomes 5,
    // 7, 3, 9.
    std::shift_right(mFullMixIndexes.begin(), mFullMixIndexes.end(), 1);
    mFullMixIndexes.front() = level;
}

void PostManager::InstallEndingUpdate() {
    // The pointer is read when the callback runs, so `Init` must have set it by then.
    mStage.post.SetUpdateCallback([this](Post& /*post*/) { mLastLevelLook->UpdatePostBonus(); });
}

std::string_view PostManager::LevelLookKey() const {
    const Constants& constants = mStage.constants;
    const std::optional<int> level =
        constants.FullMixMode ? mFullMixIndexes.front() : constants.CurrentGameLevel;
    // Level 3 passes and takes entry 2, which is "level5". Levels 0 and 11 are turned away, and so
    // is full mix before its first draw.
    if (!level || *level < 1 || *level > kLastLevel) {
        return {};
    }
    return tLevelToStyleMap[static_cast<std::size_t>(*level - 1)];
}

void PostManager::StartLook(std::string_view key) {
    mStage.log.write(fmt::format("CurrentGameLevel: {}", mStage.constants.CurrentGameLevel));
    EnterPhase(key, LookPhase::Start);
}

void PostManager::EnterPhase(std::string_view key, LookPhase phase) {
    const Constants& constants = mStage.constants;
    if (!constants.UsePostEffects) {
        return;
    }
    // The override comes after the level lookup, so it also gives a look to a level that has none.
    if (constants.OverrideVisualStyle) {
        key = *constants.OverrideVisualStyle;
    }
    if (const auto found = mPostStatesLow.find(key); found != mPostStatesLow.end()) {
        found->second->Enter(phase);
    }
}

}  // namespace lumenfold
