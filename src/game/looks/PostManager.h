#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string_view>

#include "game/looks/frame/Look.h"

namespace lumenfold {

class PostStateLow_Level10;

/// Chooses the look of each screen and level. The look that was set up last stays until the next;
/// where there is no look or no such phase to choose, and without `UsePostEffects`, nothing
/// changes. `OverrideVisualStyle` replaces every choice.
class PostManager {
public:
    /// `random` is the game's generator, for the draw of full mix.
    PostManager(const LookStage& stage, Random& random) : mStage(stage), mRandom(random) {}

    void Init();

    /// Draws the level whose look full mix shows next: one of 2 to 10, and none of the last four.
    void RandomizeFullMixIndex();

    void SetStateIntro() { StartLook("intro"); }
    void SetStateGameOver() { StartLook("leaderboards"); }
    void SetStateCredits() { StartLook("leaderboards"); }
    void SetStateLeaderboardShowcase() { StartLook("leaderboards"); }

    /// These show the look of `CurrentGameLevel`, or in full mix that of the level drawn last.
    void SetLevelStateStart() { StartLook(LevelLookKey()); }
    void SetLevelStateBuild() { EnterPhase(LevelLookKey(), LookPhase::Build); }
    void SetLevelStateBonus() { EnterPhase(LevelLookKey(), LookPhase::Bonus); }

    /// Keeps the last level's look moving through the game-over screen that follows the ending.
    void InstallEndingUpdate();

private:
    static constexpr std::size_t mNumFullMixIndexes = 4;

    /// Empty for a level that has no look.
    std::string_view LevelLookKey() const;
    void StartLook(std::string_view key);
    void EnterPhase(std::string_view key, LookPhase phase);

    template <typename SomeLook>
    SomeLook* Add(std::string_view key);

    LookStage mStage;
    Random& mRandom;
    std::map<std::string_view, std::unique_ptr<Look>> mPostStatesLow;
    PostStateLow_Level10* mLastLevelLook = nullptr;
    /// Newest first, and kept from game to game.
    std::array<std::optional<int>, mNumFullMixIndexes> mFullMixIndexes;
};

}  // namespace lumenfold
