#include <algorithm>
#include <array>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "content/sound/Listening.h"
#include "game/Constants.h"
#include "support/playtest/Playtest.h"

namespace lumenfold::content {
namespace {

constexpr std::array<std::string_view, 2> kChorusHits{"Zelkan/SFX/NoteHitChorus",
                                                      "Zelkan/SFX/SliceChorus"};
/// A hit is measured alone, over its first moments against the music just before it.
constexpr double kQuietBefore = 0.1;
constexpr double kMoment = 0.04;

/// A level's chorus as the automatic player plays it, with the frames at which its hits begin.
struct PlayedChorus {
    test::Samples sound;
    std::vector<std::int64_t> hits;
};

PlayedChorus playChorus(int level) {
    test::Playtest playtest;
    PlayedChorus played;
    EXPECT_TRUE(playtest.startLevel(level));
    EXPECT_TRUE(playtest.run("autoplay on \n until LevelState LevelStateBonus 300"));
    playtest.session().sound.setTap([&](std::span<const host::Frame> block) {
        played.sound.insert(played.sound.end(), block.begin(), block.end());
    });
    const Constants& constants = playtest.game().constants;
    while (constants.LevelState == LevelStateBonus && constants.GameState == GameStateInGame &&
           playtest.run("run 1")) {
        // What a pass starts is mixed from the next block on.
        const auto& started = playtest.session().soundsOfPass();
        if (std::ranges::find_first_of(started, kChorusHits) != started.end()) {
            played.hits.push_back(std::ssize(played.sound));
        }
    }
    playtest.session().sound.setTap({});
    return played;
}

/// The level of the steps between samples, which the treble fills.
double trebleLevel(Sound sound) {
    return level(sound) + brightness(sound);
}

/// How far the treble rises at the hits that follow a quiet moment.
double trebleRiseAtHits(const PlayedChorus& played) {
    test::Samples after;
    test::Samples before;
    const auto add = [&](test::Samples& to, std::int64_t from) {
        const auto begin = played.sound.begin() + std::max<std::int64_t>(from, 0);
        to.insert(to.end(), begin, begin + host::toFrames(kMoment));
    };
    std::int64_t last = -host::toFrames(kQuietBefore);
    for (const std::int64_t hit : played.hits) {
        if (hit - std::exchange(last, hit) >= host::toFrames(kQuietBefore) &&
            hit + host::toFrames(kMoment) <= std::ssize(played.sound)) {
            add(after, hit);
            add(before, hit - host::toFrames(kMoment));
        }
    }
    return trebleLevel(after) - trebleLevel(before);
}

TEST(ChorusInPlay, HitsStandOutAndNothingClips) {
    for (int level = 1; level <= Constants::NumGameLevels; ++level) {
        SCOPED_TRACE(fmt::format("level {}", level));
        const PlayedChorus played = playChorus(level);
        ASSERT_GE(played.hits.size(), 10U);
        // Each hit at least doubles the power of the treble.
        EXPECT_GT(trebleRiseAtHits(played), 3.0);
        EXPECT_LT(truePeak(played.sound), 0.0);
    }
}

}  // namespace
}  // namespace lumenfold::content
