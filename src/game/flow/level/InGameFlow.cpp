/*
 * Runs one game pass by pass. The level machine steps first, then exactly one of pause, tutorial
 * or play gets the pass, and the ring, text, colour and rival updates follow in every case. The
 * branches share their state through Constants, so whatever the level machine or Pause has just
 * changed already decides which branch is taken. Play hands over to a tutorial when the patterns
 * have one due. Enter resets neither tally nor tutorial, so Leave has to do it before another game
 * begins.
 */
#include "game/flow/level/InGameFlow.h"

#include "game/Constants.h"
#include "game/looks/PostManager.h"
#include "game/music/AudioManager.h"
#include "game/play/InputVisuals.h"
#include "game/play/charges/ChargeManager.h"
#include "game/play/patterns/PatternManager.h"
#include "game/play/ring/GameRing.h"
#include "game/play/score/OpponentScore.h"
#include "game/play/score/Score.h"
#include "game/scene/ColorManager.h"
#include "game/scene/TextManager.h"
#include "game/screens/pause/LevelSkip.h"
#include "game/screens/pause/PauseScreen.h"
#include "game/screens/ui/UI.h"

namespace lumenfold {
namespace {

/// The opacity that the white flash at the start of a level loses each second.
constexpr double kFlashFadeSpeed = 3.0;

}  // namespace

void InGameFlow::Enter() {
    Constants& constants = mGame.constants;
    // Both states are set together, so the first UpdateLevelState finds no difference between them
    // and makes no switch.
    constants.LevelState = constants.DesiredLevelState = LevelStateStart;
    constants.ThrowUnlocked = false;
    constants.LeaderboardIndex.reset();
    constants.PreviousGameScore = 0;
    constants.PreviousGameInitials = "!!!";
    constants.FirstTimePlay = false;

    mGame.audio.StartLoopTrack();
    mGame.colors.SetLineModeInGame();
    mGame.patterns.InitForGame();
    mGame.ui.FlashWhite(kFlashFadeSpeed);
    mGame.ui.InitInGame();
    mGame.score.InitForGame();
    mGame.charges.SetDisabledDurationForGame();
    mGame.ring.MakeRingTimerVisible(true);
    mGame.looks.RandomizeFullMixIndex();
    mGame.looks.SetLevelStateStart();
    mGame.rivals.InitForGame();
}

void InGameFlow::UpdateGameStateInGame(GameInputs inputs, GameButtons buttons) {
    mLevels.UpdateLevelState();
    // The pause follows the beam: while GetBeamState is false a pause is asked for, otherwise its
    // end. This runs on every pass and relies on Pause to ignore a request that changes nothing.
    Pause(!mGame.charges.GetBeamState());
    if (mGame.constants.mPaused) {
        UpdatePaused(inputs, buttons);
    } else if (mTutorial.IsRunning()) {
        mTutorial.UpdateGameStateInGameTutorial(inputs);
    } else {
        UpdatePlay(inputs);
    }
    mGame.ring.UpdateRotation();
    mGame.inputVisuals.Update(inputs);
    mGame.text.Update();
    mGame.colors.Update();
    mGame.rivals.Update(mGame.score.ShownScore());
}

void InGameFlow::Leave() {
    // Pause acts only while GameState is still GameStateInGame, so Leave has to be called before
    // that state is replaced.
    if (mGame.constants.mPaused) {
        Pause(false);
        mGame.charges.ExitPauseState();
    }
    mLevels.ResetTally();
    mTutorial.Reset();
}

void InGameFlow::Pause(bool paused) {
    Constants& constants = mGame.constants;
    // A request outside a game, one for the state already in force, or one made while AllowPause
    // is false is dropped whole. Without the second test the screen and the music would be called
    // again on each pass.
    if (constants.GameState != GameStateInGame || paused == constants.mPaused ||
        !constants.AllowPause) {
        return;
    }
    constants.mPaused = paused;
    if (paused) {
        mGame.charges.SetDisabledDurationForPause();
        mGame.pauseScreen.ShowPauseScreen();
    } else {
        mGame.charges.SetDisabledDurationForGame();
        mGame.pauseScreen.HidePauseScreen();
    }
    // Reached on pausing and on resuming alike; mPaused already holds the new value here.
    mGame.audio.PauseMusic();
}

bool InGameFlow::CanBeInterrupted() const {
    return !mGame.constants.mPaused && !mTutorial.IsRunning() &&
           mGame.constants.LevelState != LevelStateHealth;
}

void InGameFlow::SkipToNextLevel() {
    if (!CanSkipLevel(mGame.constants)) {
        return;
    }
    // The pause, the tally and the tutorial end before the jump. A tutorial left running would go
    // on taking the passes that belong to play in the new level.
    Pause(false);
    mGame.charges.ExitPauseState();
    mLevels.ResetTally();
    mTutorial.Reset();
    mLevels.JumpToNextLevel();
    mGame.ui.FlashWhite(kFlashFadeSpeed);
}

void InGameFlow::UpdatePaused(GameInputs inputs, GameButtons buttons) {
    mGame.charges.UpdatePaused(inputs);
    switch (mGame.pauseScreen.UpdatePauseScreen(inputs, buttons, mGame.charges.IsBeamHidden())) {
        case mPauseScreenReturnQuit:
            Pause(false);
            // This only asks for the next game state; the rest of the current pass still runs.
            mGame.constants.DesiredGameState = GameStatePost;
            break;
        case mPauseScreenReturnNext:
            SkipToNextLevel();
            break;
        case mPauseScreenReturnNone:
            break;
    }
}

void InGameFlow::UpdatePlay(GameInputs inputs) {
    // While the player is reading, letting go of the sticks is no wish to pause.
    const bool allowPause =
        !mGame.ui.IsInAbilityTutorial() && mGame.constants.LevelState != LevelStateHealth;
    mGame.charges.Update(inputs, allowPause);
    mGame.patterns.CheckCollision(inputs);
    mGame.patterns.Update();
    mGame.patterns.CheckForPatternTypeChange();
    mGame.ui.UpdateInGame();
    // A tutorial taken here gets its first pass with the next update, because this one has already
    // gone to play.
    if (const auto tutorial = mGame.patterns.TakeDueTutorial()) {
        mTutorial.InitInGameTutorial(*tutorial);
    }
    // The intensity was read by UpdateLevelState earlier in this same pass.
    mGame.score.Update(mLevels.LevelIntensity());
}

}  // namespace lumenfold
