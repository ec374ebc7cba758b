/*
 * Builds the game's modules, wires them to each other and to the host, and relays the host's
 * events to them. Start-up has two stages: InitGame prepares the environment, the constants and
 * the callbacks, then hands DelayInit to the scheduler, which sets up the modules through
 * LateInit. The flag mIsStarted separates the stages, and events that need finished modules check
 * it. Size changes fan out from OnScreenResize, while the back button and suspension end in the
 * rules.
 */
#include "game/Game.h"

#include <algorithm>
#include <array>

#include "host/Host.h"
#include "library/geometry/Geo.h"

namespace lumenfold {
namespace {

// Used for a log message only: an unknown brand is reported and start-up goes on.
constexpr std::array<std::string_view, 5> kKnownBrands{"iOS", "Android", "OSX", "Linux", "Windows"};
/// The draws that start-up throws away. Every seeded run depends on their number.
constexpr int kDiscardedDraws = 20;

}  // namespace

// Members are built in the order in which the class declares them, whatever the order of this
// list. The lambdas capture the game and look up their module when called, so audio can be given a
// callback into debug, which appears further down. Such a callback must not run before the module
// it reaches has been built.
Game::Game(host::Host& host, Services services)
    : mHost(host),
      library(host.core, host.device),
      particles({.log = host.core.log,
                 .file = library.file,
                 .dataCache = library.dataCache,
                 .graphics = library.graphics,
                 .debugger = library.debugger}),
      zel(host.input),
      audio({.constants = constants,
             .log = host.core.log,
             .random = host.core.random,
             .eventSystem = services.sound,
             .audioFolder = library.file.getAudioPath(""),
             .showDebugValue = [this](auto key, double value) { debug.ShowValue(key, value); }}),
      scene({.core = host.core,
             .device = host.device,
             .graphics = library.graphics,
             .particles = particles,
             .constants = constants,
             .setAdvanceGameScalar = [this](double rate) { audio.SetAdvanceGameScalar(rate); }}),
      screens({.core = host.core,
               .graphics = library.graphics,
               .constants = constants,
               .audio = audio,
               .scene = scene,
               .ring = play.ring,
               .score = play.score,
               .installEndingLookUpdate = [this] { looks.InstallEndingUpdate(); },
               .isPlayerSignedIn = [this] { return records.IsPlayerSignedIn(); }}),
      records({.core = host.core,
               .constants = constants,
               .audio = audio,
               .scene = scene,
               .gameService = services.gameService}),
      play({.core = host.core,
            .library = library,
            .constants = constants,
            .zel = zel,
            .audio = audio,
            .scene = scene,
            .screens = screens,
            .achievements = records,
            .gameService = services.gameService}),
      looks({.core = host.core,
             .device = host.device,
             .graphics = library.graphics,
             .constants = constants,
             .scene = scene,
             .play = play}),
      debug({.core = host.core,
             .device = host.device,
             .keyboard = host.input.keyboard,
             .graphics = library.graphics,
             .constants = constants,
             .scene = scene,
             .score = play.score,
             .looks = looks}),
      rules({.core = host.core,
             .graphics = library.graphics,
             .zel = zel,
             .scene = scene,
             .modules = FlowModules()}) {
    CVCommon::Geo::installLoader(library);
    // Set in the body, where both looks and debug exist, as looks receives no debug callback among
    // its arguments.
    looks.post.showDebugValue = [this](auto key, double value) { debug.ShowValue(key, value); };
}

// The host is only borrowed, and the callbacks stored in it capture this game. They are dropped
// here, before the members are destroyed, so that no later event calls into a dead game.
Game::~Game() {
    mHost.core.application = {};
    mHost.core.log.setStackTraceHelper({});
}

// Configure comes first, so that the steps after it see the completed environment. The callbacks
// are in place before the scheduler gets DelayInit, which lets a back press during start-up be
// remembered.
void Game::InitGame() {
    host::Core& core = mHost.core;
    Configure();
    core.log.setStackTraceHelper([&log = core.log]() -> std::optional<std::string> {
        log.write("\nthis is a traceback! \n");
        return std::nullopt;
    });
    // Calls setEngineStep at once: at the default low quality the frame loop receives 1/30 second
    // here, before any module is initialised.
    constants.Init(
        {.osBrand = core.environment.osBrand,
         .isDevBuild = native::CVZel::IsDevBuild(),
         .setEngineStep = [&loop = core.frameLoop](double step) { loop.setStep(step); }});
    if (constants.ShowFullProfilingInfo) {
        debug.objectReports.EnableHistogram();
    }
    Listen();
    scene.renderer.PreInit();
    mStartUpThread = core.scheduler.start(DelayInit());
}

// Runs while the game is still under construction, as an argument for rules, so the modules named
// here have to be declared before rules. The designated fields must keep the order in which
// Modules declares them.
Modules Game::FlowModules() {
    return {
        .constants = constants,
        .audio = audio,
        .colors = scene.colorManager,
        .text = scene.textManager,
        .ring = play.ring,
        .charges = play.charges,
        .patterns = play.patterns,
        .inputVisuals = play.inputVisuals,
        .score = play.score,
        .rivals = play.opponentScore,
        .ui = screens.ui,
        .hud = screens.hud,
        .pauseScreen = screens.pauseScreen,
        .credits = screens.credits,
        .howToPlay = screens.howToPlay,
        .leaderboard = records.leaderboard,
        .leaderboardEntry = records.entry,
        .achievements = records,
        .post = looks.post,
        .looks = looks.manager,
        .debug = debug,
    };
}

void Game::Configure() {
    host::Environment& environment = mHost.core.environment;
    if (std::ranges::find(kKnownBrands, environment.osBrand) == kKnownBrands.end()) {
        mHost.core.log.write("Unrecognized OS brand '" + environment.osBrand + "'");
    }
    // On the other systems the application's package says these things.
    if (environment.osBrand == "Windows") {
        environment.appId = "com.corvane.zel";
        environment.appDisplayName = "Lumenfold";
        environment.appVersion = "1.0.0";
        environment.appBuild = "1";
        // Appends to the folder in place and uses the display name set above, so this has to run
        // once per environment; a second call would nest the folder again.
        environment.documentFolder += "/" + environment.appDisplayName;
        environment.connectionType = host::ConnectionType::WiFi;
    }
}

void Game::Listen() {
    host::Application& application = mHost.core.application;
    application.onFrame = [this](double seconds) {
        // Effects advance by the seconds the host passes in, not by the FrameStep of the
        // constants.
        scene.effectsRuntime.update(seconds);
        mTextureCheck.ReportFailures(library.graphics.textureLibrary(), mHost.core.log);
    };
    application.onBackButton = [this] { return OnBackButtonPressed(); };
    // The session callbacks are installed on iOS alone; elsewhere SuspendSession is not registered
    // here.
    if (mHost.core.environment.osBrand == "iOS") {
        application.onFinalize = [this] { TeardownGame(); };
        application.onSessionStart = [this] { ResumeSession(); };
        application.onSessionEnd = [this] { SuspendSession(); };
    }
}

// A coroutine because of its co_return, but it never suspends, so LateInit runs through in one go.
host::Task Game::DelayInit() {
    mHost.core.log.write("delay init!");
    LateInit();
    // Set after LateInit, when the modules can take events, and before the press is replayed. If
    // the replay arrives at OnBackButtonPressed while this is still false, it would be put off
    // again.
    mIsStarted = true;
    if (mIsBackPending) {
        mHost.pressBack();
    }
    co_return;
}

// Initialises the modules one after the other, then sizes them, then draws the random numbers. A
// new module needs its Init call before PostSystemInit and, if it depends on the screen, an
// UpdateSize call in OnScreenResize.
void Game::LateInit() {
    host::Core& core = mHost.core;
    core.log.write("initializing systems");
    debug.androidDevices.Init();
    records.leaderboard.Init();
    // Changes the desired quality only; VisualQuality, which the constants' Update methods read,
    // is left alone here.
    constants.DesiredVisualQuality = VisualQualityLevelLow;
    audio.Init();
    rules.Init();
    scene.renderer.Init([this](double width, double height) { OnScreenResize(width, height); });
    scene.textManager.Init();
    scene.chargeField.Init();
    scene.grid.Init();
    scene.audioBars.Init();
    scene.audioRing.Init();
    scene.wind.Init();
    play.ring.Init();
    scene.hudGlow.Init();

    core.log.write("initializing systems - halfway!");
    scene.effects.Init(scene.renderer.mGameLayer);
    scene.shapes.Init();
    scene.font.Init();
    screens.ui.Init();
    play.charges.Init();
    scene.colorManager.Init();
    play.patterns.Init();
    play.inputVisuals.Init();
    play.score.Init();
    looks.post.Init();
    looks.manager.Init();
    screens.credits.Init();
    screens.howToPlay.Init();
    records.entry.Init();
    screens.hud.Init();
    screens.pauseScreen.Init();
    play.opponentScore.Init();
    scene.glowRing.Init();
    rules.PostSystemInit();
    const Vec2 screenSize = scene.renderer.GetScreenSize();
    // Sizes everything once explicitly, now that each module has had its Init, rather than relying
    // on the renderer to report a change.
    OnScreenResize(screenSize.x, screenSize.y);

    core.log.write("initializing systems - Complete");
    records.InitAchievements();
    // The generator is the one that audio also receives, and these draws follow the Init calls. A
    // draw added to any Init would therefore shift a seeded run just as a change of the count
    // would.
    for (int draw = 0; draw < kDiscardedDraws; ++draw) {
        core.random.next();
    }
}

// Runs for the renderer's callback and once at the end of start-up. Most modules get no size and
// have to look it up themselves; the post-processing and the rules are passed it. The rules come
// last, when the others have already been resized.
void Game::OnScreenResize(double width, double height) {
    play.ring.UpdateSize();
    play.charges.UpdateSize();
    play.inputVisuals.UpdateSize();
    play.patterns.UpdateSize();
    screens.ui.UpdateSize();
    play.score.UpdateSize();
    screens.pauseScreen.UpdateSize();
    records.entry.UpdateSize();
    screens.credits.UpdateSize();
    screens.howToPlay.UpdateSize();
    records.leaderboard.UpdateSize();
    screens.hud.UpdateSize();
    scene.wind.UpdateSize();
    scene.grid.UpdateSize();
    scene.chargeField.UpdateSize();
    scene.audioBars.UpdateSize();
    play.opponentScore.UpdateSize();
    scene.glowRing.UpdateSize();
    scene.hudGlow.UpdateSize();
    // With post effects switched off, the chain is not told about the new size.
    if (constants.UsePostEffects) {
        looks.post.OnScreenResize(width, height);
    }
    rules.OnScreenResize(width, height);
}

// Before start-up is done, the press is remembered and true is returned without asking the rules;
// afterwards their answer is returned. The flag is no counter: three presses during start-up lead
// to one replay. The first press after start-up clears it, since mIsStarted is then true.
bool Game::OnBackButtonPressed() {
    mIsBackPending = !mIsStarted;
    return mIsBackPending || rules.HandleBack();
}

void Game::ResumeSession() const {
    mHost.core.log.write("ResumeSession");
}

void Game::TeardownGame() const {
    mHost.core.log.write("TeardownGame");
}

void Game::SuspendSession() {
    mHost.core.log.write("SuspendSession");
    // A session can end before LateInit has initialised the rules; then the call is only logged.
    if (mIsStarted) {
        rules.Suspend();
    }
}

}  // namespace lumenfold
