#pragma once

#include "base/Vec2.h"
#include "game/ScreenKinds.h"
#include "game/flow/Modules.h"
#include "game/play/GameInput.h"

namespace lumenfold {

class CameraRig;

/// Stops play for a moment to point a label at a new kind of note, or at a charge to be thrown.
class InGameTutorial {
public:
    InGameTutorial(const Modules& modules, CameraRig& camera) : mGame(modules), mCamera(camera) {}

    void InitInGameTutorial(TutorialType type);
    /// One pass, in place of play.
    void UpdateGameStateInGameTutorial(GameInputs inputs);
    /// Ends a running tutorial at once.
    void Reset();

    bool IsRunning() const { return mTutorialState != mTutorialStateNone; }
    TutorialType Type() const { return mTutorialType; }

private:
    void EnterPhase(TutorialState phase, double seconds);
    void UpdateEnter();
    void UpdateWait();
    void UpdateExit();
    /// Draws the label, and moves the camera aside, to a share from 0 to 1.
    void Unfold(double ratio);
    Vec2 GetInGameTutorialSource() const;

    const Modules& mGame;
    CameraRig& mCamera;

    TutorialType mTutorialType = mTutorialTypeNone;
    TutorialState mTutorialState = mTutorialStateNone;
    /// The seconds left in the phase.
    double mTutorialStateTimer = 0.0;
};

}  // namespace lumenfold
