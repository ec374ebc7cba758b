// The leave and enter steps of the game states.

#include "game/Constants.h"
#include "game/flow/GameStateMachine.h"
#include "game/flow/camera/CameraRig.h"
#include "game/flow/debug/DebugAids.h"
#include "game/flow/input/Input.h"
#include "game/looks/PostManager.h"
#include "game/music/AudioManager.h"
#include "game/play/Play.h"
#include "game/play/PlayAchievements.h"
#include "game/records/Leaderboard.h"
#include "game/records/LeaderboardEntryTouch.h"
#include "game/scene/ColorManager.h"
#include "game/scene/TextManager.h"
#include "game/screens/Screens.h"
#include "game/screens/splash/TitleScreen.h"

namespace lumenfold {
namespace {

/// The seconds for which the title stays hidden, and those of its whole reveal.
constexpr double kTitleHiddenDuration = 1.0;
// Given both to the ring and, through `HideTitle`, to the UI, so that the two work with the same
// length of reveal.
constexpr double kTitleRevealDuration = 4.0;

/// Shares of the camera's distance. Screens of text move in, which takes the ring out of the way.
constexpr double kFullView = 1.0;
constexpr double kEntryZoom = 0.75;
constexpr double kPageZoom = 0.65;

}  // namespace

// The order carries information. While `Leave` runs, `GameState` is still the old state and
// `DesiredGameState` says where the game is going, which `LeavePost` reads. While `Enter` runs,
// `GameState` still says where it came from, which `EnterPreIntro` and `EnterPost` read. Assigning
// it earlier would break both. An enter step must not request another state itself: the request is
// read again at the end, and that state would become current without being entered.
void GameStateMachine::GameStateChange() {
    Constants& constants = mGame.constants;
    if (constants.GameState) {
        Leave(*constants.GameState);
    }
    Enter(constants.DesiredGameState);
    constants.GameState = constants.DesiredGameState;
}

// Repeats most of `EnterPreIntro` and also shows the ring, as entering the intro does. It plays no
// logo sound, leaves the level number alone and requests a level state but no game state.
void GameStateMachine::DebugJumpGameState() {
    mGame.ring.InitPreIntro(kTitleRevealDuration);
    mGame.ring.MakeRingVisible();
    mGame.ring.ClearFlavorRingRotations();
    mGame.audio.StartAmbientTrack();
    mGame.colors.SetLineModeIntro();
    mGame.patterns.Reset();
    mGame.score.InitForIntro();
    HideTitle();
    mGame.inputVisuals.Reset();
    mGame.charges.Reset();
    mGame.looks.SetStateIntro();
    Zoom(kFullView);
    mGame.constants.DesiredLevelState = LevelStateStart;
}

void GameStateMachine::Leave(GameStateId state) {
    switch (state) {
        case GameStateTitle:
            break;
        case GameStatePreIntro:
            mGame.ui.InitIntro();
            mGame.ring.ExitPreIntro();
            break;
        case GameStateIntro:
            mGame.ui.SetTitleVisible(false);
            break;
        case GameStateMenu:
            mMenu.Leave();
            break;
        case GameStateInGame:
            mInGame.Leave();
            break;
        case GameStateComplete:
            // Takes back the flag that `EnterComplete` set and returns the scalar to 1.0, so
            // neither carries over into the next state.
            mGame.audio.SetAdvanceGameFlag(false);
            mGame.audio.SetAdvanceGameScalar(1.0);
            break;
        case GameStatePost:
            LeavePost();
            break;
        case GameStateLeaderboardEntry:
            mGame.patterns.Reset();
            mGame.leaderboardEntry.Disable();
            HideTitle();
            mGame.inputVisuals.Reset();
            // Undoes the `kEntryZoom` of the enter step. Every state that zooms in has to return
            // to the full view when left, since most enter steps do not set the zoom.
            Zoom(kFullView);
            break;
        case GameStateLeaderboardShowcase:
            mGame.patterns.Reset();
            mGame.leaderboard.HideLeaders();
            LeaveZoomedScreen();
            break;
        case GameStateCredits:
            mGame.credits.EndCredits();
            LeaveZoomedScreen();
            break;
        case GameStateHowToPlay:
            mGame.howToPlay.EndHowToPlay();
            LeaveZoomedScreen();
            break;
        case GameStatePerformanceTest:
            mGame.debug.performanceTest.Stop();
            break;
    }
}

void GameStateMachine::LeavePost() {
    // The screens that follow move neither notes nor the rings of a build: the last ones would
    // stand frozen behind their letters.
    mGame.patterns.Reset();
    mGame.ring.UpdateIntensityRings(0.0);
    mGame.colors.SetLineModeIntro();
    // The beam mode shows the charges, so the reset that hides them comes second.
    mGame.charges.SetToAltGameMode(false);
    mGame.charges.Reset();
    // Where the initials are entered first, this is skipped, because leaving
    // `GameStateLeaderboardEntry` hides the title itself.
    if (mGame.constants.DesiredGameState == GameStateLeaderboardShowcase) {
        HideTitle();
    }
    mGame.audio.SetFullMixMode(false);
}

// The shared end of the three screens that `EnterPagedScreen` opens. Each of them first puts away
// its own content, then the text is cleared and the zoom of 0.65 goes back to 1.0.
void GameStateMachine::LeaveZoomedScreen() {
    mGame.text.ClearAll();
    Zoom(kFullView);
}

void GameStateMachine::Enter(GameStateId state) {
    switch (state) {
        case GameStateTitle:
            EnterTitle();
            break;
        case GameStatePreIntro:
            EnterPreIntro();
            break;
        case GameStateIntro:
            mGame.ring.MakeRingVisible();
            mGame.charges.ActivateCharges();
            break;
        case GameStateMenu:
            mMenu.Enter();
            // With the line for `GameStateInGame` below, this keeps track of whether play was
            // entered since the last menu. From the menu straight to the leaderboard it stays
            // false; from play through game over to the leaderboard it is still true.
            mResetGameAfterLeaderboards = false;
            break;
        case GameStateInGame:
            mResetGameAfterLeaderboards = true;
            mInGame.Enter();
            break;
        case GameStateComplete:
            EnterComplete();
            break;
        case GameStatePost:
            EnterPost();
            break;
        case GameStateLeaderboardEntry:
            mGame.ui.InitLeaderboardEntry();
            mGame.leaderboardEntry.Enable();
            Zoom(kEntryZoom);
            break;
        case GameStateLeaderboardShowcase:
        case GameStateCredits:
        case GameStateHowToPlay:
            EnterPagedScreen(state);
            break;
        case GameStatePerformanceTest:
            mGame.debug.performanceTest.Start();
            break;
    }
}

void GameStateMachine::EnterTitle() {
    mGame.looks.SetStateIntro();
    HideTitle();
    mGame.charges.Reset();
    mTitleScreen.Show();
    mGame.ring.InitTitle();
}

// Can be entered from the title or from a later state, so it resets the patterns, score, input
// visuals and charges whatever came before, and starts again at level 1.
void GameStateMachine::EnterPreIntro() {
    mGame.ring.InitPreIntro(kTitleRevealDuration);
    mGame.colors.SetLineModeIntro();
    mGame.patterns.Reset();
    mGame.score.InitForIntro();
    HideTitle();
    mGame.inputVisuals.Reset();
    mGame.charges.Reset();
    // Coming from the title, the intro looks are already set by `EnterTitle`. From any other state
    // they have to be set again, and the ambient track is stopped first so that the start below
    // begins it anew.
    if (mGame.constants.GameState != GameStateTitle) {
        mGame.audio.StopAmbientTrack();
        mGame.looks.SetStateIntro();
    }
    mGame.audio.StartAmbientTrack();
    Zoom(kFullView);
    mGame.audio.PlaySound("Zelkan/SFX/VantrelLogo");
    mGame.constants.DesiredLevelState = LevelStateStart;
    mGame.constants.CurrentGameLevel = 1;
}

void GameStateMachine::EnterComplete() {
    mGame.score.InitForComplete();
    mGame.patterns.InitForComplete();
    // Stays on for as long as this state lasts; `Leave` switches it off again.
    mGame.audio.SetAdvanceGameFlag(true);
    mGame.inputVisuals.SetFingerEffects("Effects/Particles/Fingers/BlobDotsFade.particles", false);
    mGame.achievements.updateAchievement("LA_FullSetComplete", kAchievementEarned);
}

// The shown score is read both before and after `InitForPost`: first for the UI, then for the
// rank. `InitForPost` must therefore leave that score as it is, or the rank would be worked out
// from a different number than the one displayed.
void GameStateMachine::EnterPost() {
    mGame.audio.StopMusicForPostGame();
    mGame.ui.InitPost(mGame.score.ShownScore());
    mGame.score.InitForPost();
    // After `GameStateComplete` the looks stay as they are; the game-over looks are for a game
    // that ended in any other way.
    if (mGame.constants.GameState != GameStateComplete) {
        mGame.looks.SetStateGameOver();
    }
    mGame.leaderboard.DetermineScoreRank(mGame.score.ShownScore());
    mGame.text.ClearAll();
    mGame.ring.MakeRingTimerVisible(false);
    mGame.charges.ExitPauseState();
    mGame.inputVisuals.SetAltGameMode(false);
    mGame.ring.InitPost();
    mGame.rivals.ClearScores();
    mGame.constants.GameCameraTiltDesiredMode = GameCameraTiltModeNone;
}

// Expects one of the three states that `Enter` sends here; anything but the leaderboard and the
// credits would open the how-to-play screen. The credits get their own looks first and then the
// shared ones, in that order.
void GameStateMachine::EnterPagedScreen(GameStateId state) {
    Zoom(kPageZoom);
    // Left where it chose the item, the beam would cross the text and then choose again by itself.
    mGame.charges.SetChargesAside();
    if (state == GameStateCredits) {
        mGame.looks.SetStateCredits();
    }
    mGame.looks.SetStateLeaderboardShowcase();
    if (state == GameStateLeaderboardShowcase) {
        mGame.leaderboard.ShowHighScores();
    } else if (state == GameStateCredits) {
        mGame.credits.BeginCredits();
    } else {
        mGame.howToPlay.BeginHowToPlay();
    }
    mInput.ResetExcessiveMovement();
}

// Works by putting the UI back to the start of its pre-intro, with the title hidden for the first
// second. It thus also sets up the reveal again, which is why `EnterPreIntro` can use it to begin
// one.
void GameStateMachine::HideTitle() {
    mGame.ui.InitPreIntro(kTitleHiddenDuration, kTitleRevealDuration);
}

void GameStateMachine::Zoom(double share) {
    mCamera.SetZoomPercents({0.0, 0.0, share});
}

}  // namespace lumenfold
