/*
 * Runs the game's pass in a coroutine that repeats for as long as its task lives. `BeginPass`
 * takes the input, updates the music, carries out a requested state change and updates the current
 * state; `FinishPass` lets the scenery, post effects, camera, sound filters and HUD follow.
 * Between the two, a pass may wait for the title screen to preload. `Init` starts the task, and
 * `PostSystemInit` has to fill the optional members before the first pass uses them. Resizing, the
 * back button and suspension arrive from outside the pass and need those members too.
 */
#include "game/flow/GameRules.h"

#include <utility>

#include <fmt/core.h>

#include "game/Constants.h"
#include "game/flow/DrawLists.h"
#include "game/flow/debug/DebugAids.h"
#include "game/looks/Post.h"
#include "game/music/AudioManager.h"
#include "game/play/ring/GameRing.h"
#include "game/play/score/Score.h"
#include "game/records/Leaderboard.h"
#include "game/scene/Scene.h"
#include "game/screens/hud/HUD.h"
#include "host/core/Core.h"

namespace lumenfold {
namespace {

/// The dents that a touched input presses into the two lattices, whatever the screen's size.
constexpr double kChargeDeckImpressionSize = 76.8;
constexpr double kGridImpressionSize = 96.0;

/// The seconds for which the last picture stays when the back button closes the game.
constexpr double kFarewellDuration = 0.5;
constexpr double kEatInputAfterSuspend = 0.5;

}  // namespace

// Members are built in the order in which the class declares them, not in the order written here.
// `mGame` has to stay ahead of the filters, camera and controls, which take their references out
// of it, and `mInput`, `mMusicFilters` and `mCamera` ahead of whatever is handed them.
GameRules::GameRules(const Dependencies& uses)
    : mCore(uses.core),
      mGraphics(uses.graphics),
      mScene(uses.scene),
      mGame(uses.modules),
      mInput(uses.zel),
      mMusicFilters(mGame.audio),
      mCamera(mGame.constants, mScene.renderer, mMusicFilters),
      mControls({.constants = mGame.constants,
                 .random = mCore.random,
                 .input = mInput,
                 .camera = mCamera,
                 .charges = mGame.charges,
                 .score = mGame.score}) {}

void GameRules::Init() {
    mInput.Init();
    mUpdateThread = mCore.scheduler.start(Update());
    // Only a request: the change itself is made by the first pass, which comes no sooner than the
    // next frame because `Update` begins by waiting for one.
    mGame.constants.DesiredGameState = GameStateTitle;
}

void GameRules::PostSystemInit() {
    Renderer& renderer = mScene.renderer;
    VisualQualityChange();
    mLetterbox.emplace(mGame.constants, mGraphics, *renderer.mLetterboxLayer);
    if (mGame.constants.ShowDebugInfo) {
        mGame.debug.CreateDisplay();
    }
    mTitleScreen.emplace(TitleScreen::Dependencies{.constants = mGame.constants,
                                                   .graphics = mGraphics,
                                                   .renderer = renderer,
                                                   .preloadPost = [this] { mGame.post.Preload(); }},
                         renderer.mGameLayer);
    // The state machine is given a reference into `mTitleScreen`, so the title screen must be
    // emplaced first and must not be emplaced again while the states exist.
    mStates.emplace(GameStateMachine::Dependencies{.modules = mGame,
                                                   .input = mInput,
                                                   .controls = mControls,
                                                   .camera = mCamera,
                                                   .titleScreen = *mTitleScreen});
    // The callbacks hold `this`, so this object must stay at its address for as long as the
    // renderer may call them.
    renderer.SetDrawCallbacks({
        .game = [this](host::Canvas& canvas) { DrawGameState(mGame, canvas); },
        .score = [this](host::Canvas& canvas) { mGame.score.Draw(canvas); },
        .debug = [this](host::Canvas&) { DrawDebugDisplay(); },
    });
}

void GameRules::OnScreenResize(double width, double height) {
    // The debug display exists only if it was created, hence the check. The letterbox and the
    // title screen are used unchecked, so `PostSystemInit` must have run before a resize gets
    // here.
    if (auto& display = mGame.debug.g_DebugDisplay) {
        display->OnScreenResize(width, height);
    }
    mLetterbox->OnScreenResize(width, height);
    mTitleScreen->OnScreenResize();
    mCamera.OnScreenResize();
    mGame.debug.ShowValue("RES", fmt::format("{}x{}", width, height));
}

void GameRules::VisualQualityChange() {
    // The wanted quality becomes the current one before any module is told of the change. A new
    // module that depends on the quality needs its call in this list.
    mGame.constants.VisualQuality = mGame.constants.DesiredVisualQuality;
    mScene.renderer.VisualQualityChange();
    mGame.post.VisualQualityChange();
    mScene.grid.VisualQualityChange();
    mScene.wind.VisualQualityChange();
    mScene.chargeField.VisualQualityChange();
}

bool GameRules::HandleBack() {
    // True means that the states have used the press and the game goes on. Otherwise the record is
    // saved before the wait, so it does not depend on what happens during that half second.
    if (mStates->HandleBack()) {
        return true;
    }
    mGame.leaderboard.SaveLeaders();
    mCore.clock.waitUntil(mCore.clock.now() + kFarewellDuration);
    return false;
}

void GameRules::Suspend() {
    mStates->InGame().Pause(true);
    mControls.EatInput(kEatInputAfterSuspend);
    mInput.Reset();
    mGame.audio.PauseMusic();
}

host::Task GameRules::Update() {
    // Start-up has its frame to itself.
    co_await mCore.scheduler.nextFrame();
    while (true) {
        BeginPass();
        // The wait sits here because only a coroutine can suspend, and `BeginPass` and
        // `FinishPass` are plain functions. While the preload runs, this pass stays half done and
        // no other begins.
        if (mTitleScreen->IsPreloadDue()) {
            co_await mTitleScreen->Preload();
        }
        FinishPass();
        co_await mCore.scheduler.nextFrame();
    }
}

void GameRules::BeginPass() {
    Constants& constants = mGame.constants;
    const double now = mCore.scheduler.elapsedTime();
    // `exchange` stores the new time and returns the old one: with 2.000 stored and 2.016 now, the
    // step is 0.016. The first pass measures from 0.0.
    constants.FrameStep = now - std::exchange(mLastElapsedTime, now);

    mControls.UpdateInput();
    {
        // The music goes before the states, because it schedules their changes.
        const host::Profiler::Scope scope(mCore.profiler, "Music");
        mGame.audio.Update();
    }
    // An empty `GameState` is unequal to any requested state, so the first pass enters the title.
    // The check is made once in a pass, so a request made during `mStates->Update` below is met
    // here in the next one.
    if (constants.GameState != constants.DesiredGameState) {
        mStates->GameStateChange();
    }
    // Opened after the state change, so the cost of a change is counted under neither "Music" nor
    // "State".
    const host::Profiler::Scope scope(mCore.profiler, "State");
    mStates->Update();
}

void GameRules::FinishPass() {
    UpdateAmbientLayers();
    if (mGame.constants.UsePostEffects) {
        const host::Profiler::Scope scope(mCore.profiler, "Post");
        mGame.post.Update();
    }
    mGame.debug.keys.PostDebugInput(mStates->InGame().Levels());
    mCamera.UpdateScreenTilt(mControls.Inputs(), mStates->InGame().Tutorial().IsRunning());
    mMusicFilters.UpdateDSPValues(mGame.constants.FrameStep);
    mGame.hud.Update(mControls.Buttons());
}

void GameRules::UpdateAmbientLayers() {
    // The dents are added before the lattices are updated further down, so the same pass's update
    // already takes them in. Each touched input makes its own.
    for (const GameInput& input : mControls.Inputs()) {
        if (input.IsTouched()) {
            mScene.chargeField.AddImpression(input.Position(), kChargeDeckImpressionSize);
            mScene.grid.AddImpression(input.Position(), kGridImpressionSize);
        }
    }
    {
        const host::Profiler::Scope scope(mCore.profiler, "Ring");
        mGame.ring.Update();
    }
    mScene.chargeField.Update();
    mScene.audioBars.Update();
    mScene.audioRing.Update();
    mScene.grid.Update();
    mScene.wind.Update();
}

void GameRules::DrawDebugDisplay() const {
    if (auto& display = mGame.debug.g_DebugDisplay) {
        display->Draw();
    }
}

}  // namespace lumenfold
