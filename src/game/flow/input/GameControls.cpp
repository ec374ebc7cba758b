/*
 * Fills the game inputs once a pass from one of three sources. Eaten input comes first and leaves
 * the controller unread, then comes the touch bot, then the real sticks and buttons. A stick
 * either names a place, which a touched input approaches at a limited speed, or pushes a cursor
 * while the beam is hidden.
 */
#include "game/flow/input/GameControls.h"

#include <cmath>

#include "base/Math.h"
#include "game/flow/camera/CameraRig.h"
#include "game/play/charges/ChargeManager.h"
#include "game/play/score/Score.h"

namespace lumenfold {
namespace {

constexpr int kNumSticks = 2;
/// A cursor counts as moved only for a deliberate push, since moving ends a pause.
constexpr double kDeliberatePush = 0.5;
/// The notes that the touch bot is credited with for each new target.
constexpr int kTouchBotNotes = 5;

}  // namespace

void GameControls::UpdateInput() {
    if (mEatInputTimer > 0.0) {
        UpdateEatenInput();
        return;
    }
    mUses.input.RefreshStickInput();
    if (mUses.constants.TouchBotEnabled) {
        UpdateTouchBot();
        return;
    }
    for (int i = 0; i < Constants::NumGameInputs; ++i) {
        // `GetStick` throws for a number above 2, so any input beyond the sticks is released
        // instead.
        if (i >= kNumSticks) {
            mGameInputs[i].Reset();
        } else if (mUses.charges.IsBeamHidden()) {
            UpdateInputAlt(mGameInputs[i], mUses.input.GetStick(i + 1));
        } else {
            UpdateInputStandard(mGameInputs[i], mUses.input.GetStick(i + 1));
        }
    }
    for (std::size_t i = 0; i < mGameButtons.size(); ++i) {
        mGameButtons[i].Reset();
        mGameButtons[i].mActive = mUses.input.IsHeld(i);
    }
}

void GameControls::EatInput(double seconds) {
    for (GameInput& input : mGameInputs) {
        input.Reset();
    }
    // Replaces what is left of an earlier spell, even if that was longer.
    mEatInputTimer = seconds;
}

void GameControls::UpdateEatenInput() {
    // Releases the inputs anew in each eaten pass. With 0.05 seconds and a step of 0.02 the timer
    // goes to 0.03, 0.01 and -0.01, so three passes are eaten.
    EatInput(mEatInputTimer - mUses.constants.FrameStep);
    // The buttons stay as they are, but a release that has been seen is not seen again.
    for (GameButton& button : mGameButtons) {
        button.mWasActive = button.mActive;
    }
}

void GameControls::UpdateInputStandard(GameInput& input, const Input::Stick& stick) const {
    if (!stick.bValid) {
        input.Reset();
        return;
    }
    const double limit = mUses.constants.MaxChargeDistanceStep * mUses.constants.FrameStep;
    const Vec2 target = CenterStickInput({stick.x, stick.y});
    const auto [direction, distance] = Math::normalizeGetLength(target - input.Position());
    // Only a touched input is slowed; a new touch lands on the target at once. With a limit of 2,
    // an input at (0, 0) bound for (6, 8) gets to (1.2, 1.6) in this pass.
    const bool isTooFar = input.IsTouched() && distance > limit;
    input.Touch(isTooFar ? input.Position() + direction * limit : target);
}

void GameControls::UpdateInputAlt(GameInput& input, const Input::Stick& stick) const {
    const Constants& constants = mUses.constants;
    Vec2 position = input.Position();
    if (stick.bValid) {
        position +=
            Vec2{stick.x, stick.y} * (Constants::AltChargeDistanceScale * constants.FrameStep);
        position = {
            Math::pin(position.x, -constants.ValidDrawHalfWidth, constants.ValidDrawHalfWidth),
            Math::pin(position.y, -constants.ValidDrawHalfHeight, constants.ValidDrawHalfHeight)};
    }
    // Touched even while the stick rests, so the cursor stays where it was left.
    input.Touch(position);
    input.mMoved = std::abs(stick.x) > kDeliberatePush || std::abs(stick.y) > kDeliberatePush;
}

void GameControls::UpdateTouchBot() {
    Constants& constants = mUses.constants;
    if (constants.GameState == GameStateIntro) {
        constants.DesiredGameState = GameStateInGame;
    }
    if (constants.GameState == GameStateLeaderboardEntry) {
        return;
    }
    if (mTouchBot.Update(constants.FrameStep)) {
        mUses.score.GoodHit(kTouchBotNotes);
    }
    const Vec2 position = CenterStickInput(mTouchBot.Deflection());
    mGameInputs[0].Touch(position);
    mGameInputs[1].Touch(-position);
}

Vec2 GameControls::CenterStickInput(Vec2 deflection) const {
    // With a radius of 200 and a zoom ratio of 1.5, a stick at (0.5, 0) points at (150, 0).
    return deflection * mUses.constants.GameRingRadius * mUses.camera.ZoomRatio();
}

}  // namespace lumenfold
