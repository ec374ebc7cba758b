/*
 * Moves a game from one level state to the next. The wanted state and the time until it is due lie
 * in Constants; UpdateLevelState counts that time down and lets LevelStateChange do the switch.
 * While a switch is carried out, LevelState still names the state being left, and the helpers
 * depend on that. In full mix mode a switch changes the look and leaves levels, patterns and tally
 * alone. JumpToNextLevel goes round the timer and sets up the next verse directly.
 */
#include "game/flow/level/LevelStateMachine.h"

#include <algorithm>

#include "game/Constants.h"
#include "game/looks/PostManager.h"
#include "game/music/AudioManager.h"
#include "game/play/patterns/PatternManager.h"
#include "game/play/ring/GameRing.h"
#include "game/play/score/Score.h"
#include "game/records/Leaderboard.h"
#include "game/screens/hud/HUD.h"
#include "game/screens/ui/UI.h"

namespace lumenfold {

LevelStateMachine::LevelStateMachine(const Modules& modules)
    : mGame(modules), mTally(modules.constants, modules.hud, modules.score) {}

void LevelStateMachine::UpdateLevelState() {
    Constants& constants = mGame.constants;
    // The timer runs on below zero and matters only while the two states differ. With 0.01 seconds
    // left and a step of 0.016 it reaches -0.006, and the switch is made in this pass.
    constants.LevelStateSwitchTimer -= constants.FrameStep;
    if (constants.LevelState != constants.DesiredLevelState &&
        constants.LevelStateSwitchTimer <= 0.0) {
        LevelStateChange(constants.DesiredLevelState.value());
    }
    // Read before the early return below, so LevelIntensity is also fresh during the tally.
    mLevelIntensity = mGame.audio.GetLevelIntensityFromMusic();

    if (constants.LevelState == LevelStateHealth) {
        mTally.UpdateLevelStateHealth();
        return;
    }
    if (constants.LevelState == LevelStateStart) {
        mGame.audio.SetEnterBuildStateFlag(mGame.score.ShouldEnterBuildState());
    } else if (constants.LevelState == LevelStateBonus) {
        // The quota's counter shows how much of the chorus is still to come.
        mGame.score.SetNumBitsHitFromPercentage(1.0 - mGame.audio.GetTrackPercent());
    }
    // Only the build passes the music on: an intensity of 0.4 gives a tension of 0.4 there, and 0
    // in verse and chorus. Setting it on each pass also takes the tension back once the build is
    // over.
    const double tension = constants.LevelState == LevelStateBuild ? mLevelIntensity : 0.0;
    mGame.patterns.SetGameSpeed(tension);
    mGame.ring.UpdateIntensityRings(tension);
}

void LevelStateMachine::IncrementCurrentLevel() {
    // The new level is compared, so reaching the throw level itself unlocks nothing; its tutorial
    // does that. Going beyond it unlocks throwing even if the tutorial was never shown.
    if (++mGame.constants.CurrentGameLevel > Constants::ThrowTutorialLevel) {
        mGame.constants.ThrowUnlocked = true;
    }
}

// There is no check for the last level here; SkipToNextLevel asks CanSkipLevel first.
void LevelStateMachine::JumpToNextLevel() {
    IncrementCurrentLevel();
    // Setting both states drops a switch that was still waiting, which would otherwise pull the
    // new verse into the old level's next state.
    mGame.constants.LevelState = mGame.constants.DesiredLevelState = LevelStateStart;
    mGame.score.SetNumBitsToBuildState();
    mGame.score.UpdateVerseTextForGameState();
    mGame.patterns.PrimeForNewLevel();
    mGame.patterns.CleanPattern();
    AnnounceNewAbility();
    mGame.looks.SetLevelStateStart();
    mGame.audio.StartLoopTrack();
}

void LevelStateMachine::LevelStateChange(LevelStateId next) {
    Constants& constants = mGame.constants;
    // Noted now, because LevelState is overwritten at the end.
    const bool leavesTally = constants.LevelState == LevelStateHealth;
    if (leavesTally) {
        mGame.hud.HideStars();
    }
    // Each level is counted once on either path. From chorus to tally the level advances, and from
    // tally to verse it does not; from chorus straight to verse it advances at that switch.
    const bool advances = (next == LevelStateStart && !leavesTally) || next == LevelStateHealth;
    if (constants.FullMixMode) {
        ChangeFullMixLook(next, advances);
    } else {
        if (advances) {
            // This comes before Enter, since AdvanceLevel may ask for GameStateComplete, and the
            // tally's Begin needs to know that.
            AdvanceLevel();
        }
        if (constants.LevelState == LevelStateBonus) {
            // The tally must have its counts before Enter begins it.
            LeaveBonus();
        }
        Enter(next);
    }
    constants.LevelState = next;
    mGame.score.UpdateVerseTextForGameState();
}

void LevelStateMachine::ChangeFullMixLook(LevelStateId next, bool advances) {
    if (advances) {
        mGame.looks.RandomizeFullMixIndex();
        mGame.looks.SetLevelStateStart();
    }
    if (next == LevelStateBuild) {
        mGame.looks.SetLevelStateBuild();
    } else if (next == LevelStateBonus) {
        mGame.looks.SetLevelStateBonus();
    }
}

void LevelStateMachine::AdvanceLevel() {
    Constants& constants = mGame.constants;
    // Taken before the level is raised, so it records the level just finished. The maximum keeps
    // an earlier, higher record when a lower level is played again.
    constants.MaxCompletedLevel = std::max(constants.MaxCompletedLevel, constants.CurrentGameLevel);
    mGame.leaderboard.SaveLeaders();
    IncrementCurrentLevel();
    // Finishing level NumGameLevels raises the number to one above it. The game's end is then
    // asked for, and no further look is set.
    if (constants.CurrentGameLevel > Constants::NumGameLevels) {
        constants.DesiredGameState = GameStateComplete;
    } else {
        // The tally already shows the next level's look.
        mGame.looks.SetLevelStateStart();
    }
}

void LevelStateMachine::LeaveBonus() {
    // The counts are handed over before the patterns are primed for the next level, so they are
    // those of the level being left.
    mTally.SetCounts(mGame.patterns.NumPatternsAttempted(), mGame.patterns.NumPatternsPerfect());
    mGame.patterns.PrimeForNewLevel();
}

void LevelStateMachine::Enter(LevelStateId state) {
    switch (state) {
        case LevelStateStart:
            AnnounceNewAbility();
            mGame.score.SetNumBitsToBuildState();
            mGame.patterns.CleanPattern();
            break;
        case LevelStateBuild:
            mGame.looks.SetLevelStateBuild();
            mGame.hud.ShowBuildModeText();
            mGame.patterns.SetPatternType(PatternTypeStandard);
            mGame.patterns.CleanPattern();
            break;
        case LevelStateBonus:
            mGame.patterns.SetBonusPattern();
            mGame.looks.SetLevelStateBonus();
            mGame.hud.ShowBonusText();
            break;
        case LevelStateHealth:
            mTally.Begin(mGame.constants.DesiredGameState == GameStateComplete);
            mGame.score.SetNumBitsToBuildState();
            // Within this class only the verse refreshes the flag on each pass, so a value left
            // from it would otherwise stand through the tally.
            mGame.audio.SetEnterBuildStateFlag(false);
            // Holds the patterns back for the 7 seconds that the tally's steps take together.
            mGame.patterns.DelayPattern(HealthTally::kTotalDuration);
            break;
    }
}

void LevelStateMachine::AnnounceNewAbility() {
    if (mGame.constants.CurrentGameLevel == Constants::ThrowTutorialLevel) {
        mGame.ui.ShowNewAbility(UINewAbilityStateThrow);
    }
}

}  // namespace lumenfold
