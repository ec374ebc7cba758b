#pragma once

#include "game/records/Records.h"
#include "support/screens/TestScreens.h"

namespace lumenfold::test {

/// The records, initialised on a first start, over the real scene. The passes are the test's.
struct TestRecords : TestScreens {
    explicit TestRecords(host::GameService* gameService = nullptr)
        : records({.core = core,
                   .constants = constants,
                   .audio = audio.manager,
                   .scene = scene,
                   .gameService = gameService}) {
        leaderboard.Init();
        records.entry.Init();
        onResize = [this, resizeScreens = onResize] {
            resizeScreens();
            records.entry.UpdateSize();
            leaderboard.UpdateSize();
        };
    }

    /// As the game does: the mode is over by the time the initials are entered.
    void endFullMix(double finalScore) {
        constants.FullMixMode = true;
        leaderboard.DetermineScoreRank(finalScore);
        constants.FullMixMode = false;
    }

    /// The record as the next start would find it.
    LeaderboardRecord savedRecord() const {
        Constants next;
        RecordKeeper(core, next).LoadHighScores();
        return next.Leaderboards;
    }

    /// Begins a pass with only that button down.
    void holdButton(std::optional<std::size_t> held) {
        for (std::size_t index = 0; index < buttons.size(); ++index) {
            buttons[index].Reset();
            buttons[index].mActive = index == held;
        }
    }

    Records records;
    Leaderboard& leaderboard = records.leaderboard;
};

}  // namespace lumenfold::test
