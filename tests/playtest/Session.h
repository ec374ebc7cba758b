#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "game/Game.h"
#include "host/Host.h"
#include "host/audio/VirtualSound.h"
#include "support/TempFolder.h"
#include "support/TestCore.h"

namespace lumenfold::playtest {

/// The real game on the virtual clock, with no display and no sound device.
class Session {
    test::TempFolder mOwnDocuments;

public:
    struct Setup {
        std::uint64_t seed = 1;
        /// By default a new empty folder.
        std::string documents;
        std::string root = test::distFolder();
        std::string osBrand = "Linux";
        host::PixelSize size{1280, 720};
        /// Where frames go in place of `display`, if anywhere. It must outlive the session.
        host::Display* window = nullptr;
        host::GameService* gameService = nullptr;
        Log::Sink logSink = Log::toStandardError;
    };

    /// Runs the game's first step, so that switches can be set before the modules start.
    explicit Session(const Setup& setup);

    /// Runs the frame in which the modules start, unless that has happened.
    void finishStartUp();
    bool isStarted() const { return host.core.frameLoop.frameCount() > 0; }

    /// One frame, with the input as it stands.
    void runPass();
    /// A game that has started follows at once and draws its frame again; no time passes.
    void resize(host::PixelSize size);
    /// The frames since start-up.
    long passCount() const { return mPassCount; }
    /// The paths of the sound events started in the last pass, or since.
    const std::vector<std::string_view>& soundsOfPass() const { return mSounds; }

    /// Whether the game has let the back button close it.
    bool isClosed() const { return host.core.frameLoop.isQuitRequested(); }

    host::VirtualClock clock;
    host::OffscreenDisplay display;
    host::Host host;
    host::VirtualSound sound;
    Game game;

private:
    void runFrame();

    long mPassCount = 0;
    /// Every path that has been heard, for `mSounds` to point at.
    std::set<std::string, std::less<>> mSoundPaths;
    std::vector<std::string_view> mSounds;
};

}  // namespace lumenfold::playtest
