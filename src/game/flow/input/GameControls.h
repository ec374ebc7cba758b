#pragma once

#include <array>

#include "game/Constants.h"
#include "game/flow/input/Input.h"
#include "game/flow/input/TouchBot.h"
#include "game/play/GameButton.h"
#include "game/play/GameInput.h"

namespace lumenfold {

class CameraRig;
class ChargeManager;
class Score;

/// Turns the controller into the game inputs and buttons of a pass, which are all that the rest of
/// the game sees of it.
class GameControls {
public:
    struct Dependencies {
        Constants& constants;
        Random& random;
        Input& input;
        const CameraRig& camera;
        const ChargeManager& charges;
        Score& score;
    };

    explicit GameControls(const Dependencies& uses) : mUses(uses), mTouchBot(uses.random) {}

    void UpdateInput();
    /// Releases the inputs and ignores the controller for a while.
    void EatInput(double seconds);

    GameInputs Inputs() const { return mGameInputs; }
    GameButtons Buttons() const { return mGameButtons; }

private:
    void UpdateEatenInput();
    /// A stick points at a place: its deflection times the ring's radius.
    void UpdateInputStandard(GameInput& input, const Input::Stick& stick) const;
    /// A stick pushes a cursor, in the levels without a beam.
    void UpdateInputAlt(GameInput& input, const Input::Stick& stick) const;
    void UpdateTouchBot();
    Vec2 CenterStickInput(Vec2 deflection) const;

    Dependencies mUses;
    std::array<GameInput, Constants::NumGameInputs> mGameInputs;
    std::array<GameButton, kNumGameButtons> mGameButtons;
    double mEatInputTimer = 0.0;
    TouchBot mTouchBot;
};

}  // namespace lumenfold
