#pragma once

#include "game/GameStates.h"
#include "game/flow/Modules.h"
#include "game/flow/level/HealthTally.h"

namespace lumenfold {

/// Takes a game through verse, build, chorus and tally, and from level to level. The music asks for
/// each state ahead of time; this counts that time down, so that a state begins with its cue.
class LevelStateMachine {
public:
    explicit LevelStateMachine(const Modules& modules);

    /// On every pass of play, the paused ones too.
    void UpdateLevelState();
    /// The music's intensity as of the last update, from 0 to 1.
    double LevelIntensity() const { return mLevelIntensity; }

    void IncrementCurrentLevel();
    /// Starts the verse of the next level at once, without a tally and without saving.
    void JumpToNextLevel();
    /// Drops a tally that is under way.
    void ResetTally() { mTally.Reset(); }

private:
    void LevelStateChange(LevelStateId next);
    void ChangeFullMixLook(LevelStateId next, bool advances);
    void AdvanceLevel();
    void LeaveBonus();
    void Enter(LevelStateId state);
    void AnnounceNewAbility();

    const Modules& mGame;
    HealthTally mTally;
    double mLevelIntensity = 0.0;
};

}  // namespace lumenfold
