/*
 * Runs the real game on a virtual clock, one frame at a time. The constructor stops after
 * InitGame; the modules start in the first frame, which runPass runs beforehand if nobody has
 * asked for it, and leaves out of the pass count. Sounds are gathered by a listener while frames
 * run.
 */
#include "playtest/Session.h"

#include "host/audio/EventSystem.h"

namespace lumenfold::playtest {

Session::Session(const Setup& setup)
    : display(setup.size),
      host(clock, setup.window != nullptr ? *setup.window : display,
           {.root = setup.root,
            .environment = {.osBrand = setup.osBrand,
                            .documentFolder =
                                setup.documents.empty() ? mOwnDocuments.path() : setup.documents},
            .seed = setup.seed,
            .logSink = setup.logSink}),
      sound(host.core),
      game(host, {.sound = &sound.events(), .gameService = setup.gameService}) {
    sound.events().setStartListener([this](std::string_view path) {
        // A set never moves its strings, so the views in mSounds stay valid however many paths are
        // added.
        const auto known = mSoundPaths.find(path);
        mSounds.emplace_back(known != mSoundPaths.end() ? *known
                                                        : *mSoundPaths.emplace(path).first);
    });
    game.InitGame();
}

void Session::finishStartUp() {
    if (!isStarted()) {
        runFrame();
    }
}

void Session::runPass() {
    finishStartUp();
    // Cleared after the start-up frame, so that its sounds don't count as the first pass's.
    mSounds.clear();
    runFrame();
    ++mPassCount;
}

void Session::resize(host::PixelSize size) {
    display.resize(size);
    if (isStarted()) {
        host.device.pollSize();
        host.device.drawFrame(host.core.scheduler.elapsedTime());
    }
}

void Session::runFrame() {
    const double seconds = host.core.frameLoop.waitForFrame();
    sound.update();
    host.runFrame(seconds);
}

}  // namespace lumenfold::playtest
