/*
 * Starts the story game through a driver script, throws if that fails, and then counts the passes
 * as a caller prepares them. A caller alternates preparePass() with the host's runFrame(), since
 * the move and the mixing precede their frame.
 */
#include "game/Playthrough.h"

#include <stdexcept>

#include "host/audio/EventSystem.h"

namespace lumenfold::bench {

Playthrough::Playthrough(host::Display* window)
    : mDriver(mStates,
              {.window = window, .logSink = [this](std::string_view) { ++mLogLineCount; }}) {
    std::istringstream script("choose play\nuntil GameState GameStateInGame 30");
    if (const Result<> started = mDriver.run(script); !started) {
        throw std::runtime_error(started.reason());
    }
    // The session's notes of what is heard would count as the game's allocations.
    session().sound.events().setStartListener(nullptr);
}

double Playthrough::preparePass() {
    // Counted before the frame runs, so the first pass is number 1.
    ++mPassCount;
    mPlayer.act(session());
    const double seconds = session().host.core.frameLoop.waitForFrame();
    session().sound.update();
    return seconds;
}

bool Playthrough::isOver() {
    return session().game.constants.GameState != GameStateInGame;
}

}  // namespace lumenfold::bench
