#pragma once

#include "game/Constants.h"
#include "game/flow/GameRules.h"
#include "game/flow/debug/DebugAids.h"
#include "game/looks/Looks.h"
#include "game/music/AudioManager.h"
#include "game/play/Play.h"
#include "game/records/Records.h"
#include "game/scene/Scene.h"
#include "game/scene/TextureCheck.h"
#include "game/screens/Screens.h"
#include "host/core/Scheduler.h"
#include "library/assets/Library.h"
#include "library/effects/Particles.h"
#include "native/bridge/CVZel.h"

namespace lumenfold {

namespace host {
class EventSystem;
class GameService;
struct Host;
}  // namespace host

/// The whole game. It owns one of each module, hands each what it needs and starts them in their
/// order. Nothing lies outside it, so a second game in the same process shares nothing with the
/// first.
class Game {
    host::Host& mHost;

public:
    /// What the platform may offer beside the host. Null where it doesn't.
    struct Services {
        host::EventSystem* sound = nullptr;
        host::GameService* gameService = nullptr;
    };

    /// The host and the services must outlive the game.
    Game(host::Host& host, Services services);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;
    ~Game();

    /// Opens the window; the host's frames do the rest. Throws `host::DisplayError`.
    void InitGame();

    // The modules. Their constructors only keep references, so one may be given a later one.
    Constants constants;
    CVCommon::Library library;
    CVCommon::Particles particles;
    native::CVZel zel;
    AudioManager audio;
    Scene scene;
    Screens screens;
    Records records;
    Play play;
    Looks looks;
    DebugAids debug;
    GameRules rules;

private:
    Modules FlowModules();
    void Configure();
    void Listen();
    host::Task DelayInit();
    void LateInit();
    void OnScreenResize(double width, double height);
    bool OnBackButtonPressed();
    void ResumeSession() const;
    void TeardownGame() const;
    void SuspendSession();

    /// Until `LateInit` has returned there is no record to save, so a back press waits.
    bool mIsStarted = false;
    bool mIsBackPending = false;
    host::TaskHandle mStartUpThread;
    TextureCheck mTextureCheck;
};

}  // namespace lumenfold
