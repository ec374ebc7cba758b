/*
 * Decides what the back button and the escape key do in the current game state. Both handlers
 * first offer the press to the same two helpers, one for running play and one for screens that can
 * be closed, and a helper that answers true has used the press up. What remains differs: back only
 * reports whether the press was consumed, while escape goes on to act on the states the helpers
 * leave alone. State changes are requested here through the desired state, and the current one is
 * only read.
 */
#include "game/flow/GameStateMachine.h"

#include "game/Constants.h"
#include "game/flow/input/GameControls.h"
#include "game/records/Leaderboard.h"
#include "game/records/LeaderboardEntryTouch.h"
#include "game/screens/pages/Credits.h"
#include "game/screens/pages/HowToPlay.h"
#include "game/screens/splash/TitleScreen.h"
#include "game/screens/ui/UI.h"

namespace lumenfold {
namespace {

/// The thumbs are still on the sticks when back is pressed, and must not end the pause at once.
constexpr double kEatInputAfterPause = 1.0;

}  // namespace

GameStateMachine::GameStateMachine(const Dependencies& uses)
    : mGame(uses.modules),
      mInput(uses.input),
      mControls(uses.controls),
      mCamera(uses.camera),
      mTitleScreen(uses.titleScreen),
      mMenu(uses.modules),
      mInGame(uses.modules, uses.camera) {}

bool GameStateMachine::HandleBack() {
    // The order matters, since the operators stop at the first helper that acts. The complete
    // state does nothing with the press but still answers true, so it does not count as a wish to
    // leave.
    return InterruptPlay() || BackOutOfScreen() || mGame.constants.GameState == GameStateComplete;
}

void GameStateMachine::HandleEsc() {
    Constants& constants = mGame.constants;
    if (InterruptPlay() || BackOutOfScreen()) {
        return;
    }
    if (constants.GameState == GameStateTitle) {
        mTitleScreen.RequestClear();
    } else if (constants.GameState == GameStatePreIntro && mGame.ui.IsAbleToSkipPreIntro()) {
        constants.DesiredGameState = GameStateIntro;
    } else if (constants.GameState == GameStateIntro) {
        constants.DesiredGameState = GameStateMenu;
    } else if (constants.GameState == GameStateMenu) {
        mMenu.HandleEsc();
    } else if (constants.GameState == GameStateInGame) {
        // Reached in game only when `InterruptPlay` has declined, so this call can't undo a pause
        // that the same press began.
        mInGame.Pause(false);
    }
}

bool GameStateMachine::InterruptPlay() {
    if (mGame.constants.GameState != GameStateInGame || !mInGame.CanBeInterrupted()) {
        return false;
    }
    mInGame.Pause(true);
    mControls.EatInput(kEatInputAfterPause);
    return true;
}

bool GameStateMachine::BackOutOfScreen() {
    // Without a state yet, the title stands in and falls to the default, so nothing is closed.
    switch (mGame.constants.GameState.value_or(GameStateTitle)) {
        case GameStatePost:
            mGame.ui.EscPressedDuringPost();
            return true;
        case GameStateLeaderboardEntry:
            mGame.leaderboardEntry.HandleEsc();
            return true;
        case GameStateLeaderboardShowcase:
            mGame.leaderboard.HideLeaders();
            return true;
        case GameStateCredits:
            mGame.credits.EndCredits();
            return true;
        case GameStateHowToPlay:
            mGame.howToPlay.EndHowToPlay();
            return true;
        default:
            return false;
    }
}

}  // namespace lumenfold
