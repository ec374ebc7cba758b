#pragma once

#include <cstdint>
#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/Result.h"
#include "playtest/Session.h"
#include "playtest/players/RandomPlayer.h"
#include "soak/Holdings.h"

namespace lumenfold::playtest {

/// One long sitting of the random player, under watch. After each round the game is led back to the
/// menu, which shows that it can be, and there it must hold no more than it did after the first
/// round that reached a story game.
class Soak {
public:
    /// Each round, and the time spent in each place, is written to `report`.
    Soak(std::uint64_t seed, std::ostream& report);

    /// Plays for at least that many minutes of game time. Fails at an error or a warning line, at a
    /// place that the game does not leave, and at growth.
    Result<> run(int minutes);

    Session& session() { return mSession; }

private:
    // These throw a `Failure`.
    void playRound();
    void returnToMenu();
    void checkGrowth();
    void runPass();

    std::ostream& mReport;
    /// The log of the current pass.
    std::vector<std::string> mLines;
    Session mSession;
    RandomPlayer mPlayer;
    /// With an even seed, full mix and all skips are open, and a story begins at any level.
    bool mIsOldHand;
    Random mRandom;
    /// Taken at the end of the first round that reached a story game.
    std::optional<Holdings> mFirstHoldings;
    bool mHasPlayedStory = false;

    /// The game state, and in play the level and its state.
    std::string mPlace;
    long mPassesInPlace = 0;
    std::map<std::string, long> mPassesByPlace;
};

}  // namespace lumenfold::playtest
