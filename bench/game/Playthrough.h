#pragma once

#include <sstream>

#include "playtest/Driver.h"
#include "playtest/players/AutoPlayer.h"

namespace lumenfold::bench {

/// The story game as the automatic player plays it, which is the same every time.
class Playthrough {
public:
    /// Gets as far as the game's first pass. Without a window nothing is rasterised.
    explicit Playthrough(host::Display* window = nullptr);

    /// Does all that belongs to the next pass but is not the script thread's work: the player's
    /// move and the mixing. Returns the seconds to give to the host's `runFrame`.
    double preparePass();

    playtest::Session& session() { return mDriver.session(); }
    /// The passes prepared so far.
    long passCount() const { return mPassCount; }
    long logLineCount() const { return mLogLineCount; }
    bool isOver();

private:
    long mPassCount = 0;
    long mLogLineCount = 0;
    std::ostringstream mStates;
    playtest::Driver mDriver;
    playtest::AutoPlayer mPlayer;
};

}  // namespace lumenfold::bench
