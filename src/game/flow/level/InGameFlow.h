#pragma once

#include "game/flow/Modules.h"
#include "game/flow/level/InGameTutorial.h"
#include "game/flow/level/LevelStateMachine.h"
#include "game/play/GameButton.h"
#include "game/play/GameInput.h"

namespace lumenfold {

/// One game from its first note to its last: play, and the pause and the tutorials that
/// interrupt it.
class InGameFlow {
public:
    InGameFlow(const Modules& modules, CameraRig& camera)
        : mGame(modules), mLevels(modules), mTutorial(modules, camera) {}

    void Enter();
    void UpdateGameStateInGame(GameInputs inputs, GameButtons buttons);
    /// Nothing of a pause, a tally or a tutorial outlives the game.
    void Leave();

    /// Does nothing outside a game.
    void Pause(bool paused);
    /// Whether play itself is running: no pause, no tutorial and no tally.
    bool CanBeInterrupted() const;
    /// Only past a level that has been completed before, and never past the last.
    void SkipToNextLevel();

    LevelStateMachine& Levels() { return mLevels; }
    const InGameTutorial& Tutorial() const { return mTutorial; }

private:
    void UpdatePaused(GameInputs inputs, GameButtons buttons);
    void UpdatePlay(GameInputs inputs);

    const Modules& mGame;
    LevelStateMachine mLevels;
    InGameTutorial mTutorial;
};

}  // namespace lumenfold
