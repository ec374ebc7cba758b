// One pass of each game state.

#include "game/Constants.h"
#include "game/flow/GameStateMachine.h"
#include "game/flow/debug/DebugAids.h"
#include "game/flow/input/GameControls.h"
#include "game/play/Play.h"
#include "game/records/Leaderboard.h"
#include "game/records/LeaderboardEntryTouch.h"
#include "game/scene/ColorManager.h"
#include "game/scene/TextManager.h"
#include "game/screens/Screens.h"
#include "game/screens/splash/TitleScreen.h"

namespace lumenfold {

// Runs exactly one state's pass. `value()` throws when no state has been set, so a state must be
// entered before the first call. The passes below ask for a change by writing the desired state
// and leave the current one alone, so a request never redirects the pass that makes it.
void GameStateMachine::Update() {
    switch (mGame.constants.GameState.value()) {
        case GameStateTitle:
            return UpdateGameStateTitle();
        case GameStatePreIntro:
            return UpdateGameStatePreIntro();
        case GameStateIntro:
            return UpdateGameStateIntro();
        case GameStateMenu:
            return mMenu.UpdateGameStateMenu(mControls.Inputs());
        case GameStateInGame:
            return mInGame.UpdateGameStateInGame(mControls.Inputs(), mControls.Buttons());
        case GameStateComplete:
            return UpdateGameStateComplete();
        case GameStatePost:
            return UpdateGameStatePost();
        case GameStateLeaderboardEntry:
            return UpdateGameStateLeaderboardEntry();
        case GameStateLeaderboardShowcase:
            return UpdateGameStateLeaderboardShowcase();
        case GameStateCredits:
            return UpdateGameStateCredits();
        case GameStateHowToPlay:
            return UpdateGameStateHowToPlay();
        case GameStatePerformanceTest:
            return mGame.debug.performanceTest.Update();
    }
}

void GameStateMachine::UpdateGameStateTitle() {
    mTitleScreen.Update();
    mGame.text.Update();
    // The title is cleared by a request, just as escape does it. Resetting the detector right
    // after the request keeps the same movement from being reported again on the next pass.
    if (mInput.CheckForExcessiveMovement()) {
        mTitleScreen.RequestClear();
        mInput.ResetExcessiveMovement();
    }
}

void GameStateMachine::UpdateGameStatePreIntro() {
    mGame.ui.UpdatePreIntro(mControls.Inputs());
    mGame.colors.Update();
    mGame.ring.UpdatePreIntro();
}

void GameStateMachine::UpdateGameStateIntro() {
    mGame.charges.UpdateIntro();
    mGame.ui.UpdateIntro();
    mGame.colors.Update();
    mGame.inputVisuals.UpdateIntro(mControls.Inputs());
    mGame.text.Update();
}

void GameStateMachine::UpdateGameStateComplete() {
    mGame.patterns.Update();
    mGame.charges.UpdateComplete(mControls.Inputs());
    mGame.colors.Update();
    // The score takes the intensity that the UI works out in this very pass, so the UI has to be
    // updated before it.
    const double intensity = mGame.ui.UpdateComplete();
    mGame.inputVisuals.UpdateGameComplete(mControls.Inputs());
    mGame.score.UpdateComplete(intensity);
}

void GameStateMachine::UpdateGameStatePost() {
    mGame.ui.UpdatePost(mControls.Inputs(), mControls.Buttons());
    mGame.colors.Update();
}

void GameStateMachine::UpdateGameStateLeaderboardEntry() {
    mGame.leaderboardEntry.Update(mControls.Inputs(), mControls.Buttons());
    mGame.colors.Update();
    mGame.inputVisuals.Update(mControls.Inputs());
    mGame.ui.UpdateLeaderboardEntry();
}

void GameStateMachine::UpdateGameStateLeaderboardShowcase() {
    mGame.colors.Update();
    mGame.text.Update();
    // The answer is kept until the input visuals have had their pass, and only then are the
    // leaders hidden.
    const bool isOver = mGame.leaderboard.Update(mControls.Buttons());
    mGame.inputVisuals.Update(mControls.Inputs());
    if (isOver) {
        mGame.leaderboard.HideLeaders();
    }
    // The state is left when the leaders are gone, not when hiding is asked for. `BackOutOfScreen`
    // also calls `HideLeaders` without naming a next state, so both ways out meet at this test.
    // After a game the pre-intro follows, otherwise the menu.
    if (!mGame.leaderboard.AreLeadersShowing()) {
        mGame.constants.DesiredGameState =
            mResetGameAfterLeaderboards ? GameStatePreIntro : GameStateMenu;
    }
}

void GameStateMachine::UpdateGameStateCredits() {
    mGame.colors.Update();
    mGame.text.Update();
    // Works like the showcase: a wish to leave only calls `EndCredits`, and the menu is requested
    // once the credits no longer show. Should they still show after that call, this state simply
    // keeps running its passes.
    const bool wantsToLeave = mGame.credits.Update(mControls.Buttons());
    mGame.inputVisuals.Update(mControls.Inputs());
    if (wantsToLeave) {
        mGame.credits.EndCredits();
    }
    if (!mGame.credits.AreCreditsShowing()) {
        mGame.constants.DesiredGameState = GameStateMenu;
    }
}

void GameStateMachine::UpdateGameStateHowToPlay() {
    mGame.colors.Update();
    mGame.text.Update();
    mGame.howToPlay.Update(mControls.Inputs(), mControls.Buttons());
    mGame.inputVisuals.Update(mControls.Inputs());
    // There is no answer from `Update` to act on here. The page may have been ended by the back
    // button through `EndHowToPlay` or within its own update, and this test after both catches
    // either case.
    if (!mGame.howToPlay.IsHowToPlayShowing()) {
        mGame.constants.DesiredGameState = GameStateMenu;
    }
}

}  // namespace lumenfold
