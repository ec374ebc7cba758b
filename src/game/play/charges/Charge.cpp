/*
 * Moves one end of the beam about the ring and keeps its drawing in step. On each pass `Update`
 * reads the charge's own input: `Follow` steers while it is touched, and otherwise `Release`
 * carries on a spin, starts one from the recorded touches, or lets the charge rest. `SetState`
 * ties a change of state to its side effects: the burst, the visibility and the end of a spin.
 * Positions are directions projected to a radius about the origin, so a move begins with
 * `SetPosition` and is drawn by `UpdateProps`.
 */
#include "game/play/charges/Charge.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/Math.h"
#include "game/Constants.h"
#include "game/play/Bursts.h"
#include "game/play/PlayAchievements.h"

namespace lumenfold {
namespace {

/// As a share of the drawing height.
constexpr double kRadius = 0.04;
/// As a share of the ring's radius.
constexpr double kArcRadius = 0.9;
/// The size of a charge whose input is released or far away.
constexpr double kMinDrawScale = 0.25;
// Applied before the scaling, so at the smallest draw scale the half rim can still go down to
// 0.25.
constexpr double kMinActiveHalfRim = 1.0;
/// Of a released charge whose beam has faded.
constexpr double kFadedHalfRim = 2.0;

/// The swipe amount of a movement of one world unit a pass.
constexpr double kSwipePerUnit = 0.01666;

}  // namespace

// The references are kept and read again on later passes, so their objects must outlive the
// charge.
Charge::Charge(const Constants& constants, ZelEffects& effects, PlayAchievements& achievements,
               std::size_t index)
    : mConstants(constants),
      mEffects(effects),
      mAchievements(achievements),
      mIndex(index),
      mLook(constants) {}

double Charge::ChargeDisabledDuration() {
    return Constants::GameIntroChargeActivationDuration;
}

void Charge::Init(Stage& stage) {
    // `CreateProp` takes `mRadius`, so the sizes come first; they in turn need the draw height to
    // be set.
    DetermineSize();
    mLook.CreateProp(stage, mRadius);
}

void Charge::DetermineSize() {
    mArcRadius = kArcRadius * mConstants.GameRingRadius;
    mRadius = kRadius * mConstants.ValidDrawHeight;
    mDrawScale = 1.0;
}

void Charge::Reset() {
    // Also zeroes the speed of a charge that was spinning, which a bare write to `mState` would
    // not.
    SetState(ChargeStateDisabled);
    ClearPreviousPositions();
    ResetThrowPositions();
    mThrowAmount = 0.0;
}

void Charge::UpdateSize() {
    // Renews `mArcRadius`, to which `mArcPos` is projected below.
    DetermineSize();
    const double ringRadius = mConstants.GameRingRadius;
    mPrevPos = ProjectInput(mPrevPos, ringRadius);
    mPos = ProjectInput(mPos, ringRadius);
    mArcPos = ProjectInput(mArcPos, mArcRadius);
    for (Vec2& point : mPrevThrowPositions) {
        point = ProjectInput(point, ringRadius);
    }
    mLook.Resize(mPos, mRadius);
}

Vec2 Charge::ProjectInput(Vec2 point, double length) {
    return Math::normalize(point) * length;
}

void Charge::SetPosition(Vec2 point) {
    // The history takes the point as given, not the projected one, so a flick is measured by the
    // movement of the input itself.
    SetTouchPosition(point);
    mPos = ProjectInput(point, mConstants.GameRingRadius);
    mArcPos = ProjectInput(point, mArcRadius);
}

void Charge::SetAside(Vec2 point) {
    SetPosition(point);
    if (mState != ChargeStateDisabled) {
        SetState(ChargeStateNoInput);
    }
    UpdateProps();
}

void Charge::Activate(Vec2 point) {
    SetPosition(point);
    SetState(ChargeStateActive);
    mDrawScale = kMinDrawScale;
    UpdateProps();
}

// The burst belongs to the step from disabled to active and appears at `mPos`, so the position
// must be set before the call. Leaving the thrown state zeroes the speed.
void Charge::SetState(ChargeState state) {
    if (mState == ChargeStateDisabled && state == ChargeStateActive) {
        mLook.SetVisible(true);
        BurstEffect();
    } else if (mState == ChargeStateThrown) {
        mThrownRotationSpeed = 0.0;
    }
    mState = state;
    if (state == ChargeStateDisabled) {
        mChargeDisabledTimer = ChargeDisabledDuration();
        mLook.SetVisible(false);
    }
}

void Charge::SetInAltGameMode(bool on) {
    mAltGameMode = on;
    mLook.SetVisible(!on);
    if (on) {
        BurstEffect();
    }
}

void Charge::BurstEffect() {
    SpawnBurst(mEffects, Bursts::kChargeCreation, {mPos, 0.0});
}

// Speed and rotation describe the thrown state, so they travel with it. `mPrevPos` is left out
// because `Update` sets it from the exchanged `mPos`.
void Charge::SwapWith(Charge& other) {
    std::swap(mPos, other.mPos);
    std::swap(mTouchHistory, other.mTouchHistory);
    std::swap(mPrevThrowPositions, other.mPrevThrowPositions);
    std::swap(mPrevRotation, other.mPrevRotation);
    std::swap(mRotation, other.mRotation);
    std::swap(mThrownRotationSpeed, other.mThrownRotationSpeed);
    std::swap(mState, other.mState);
}

void Charge::Update(GameInputs inputs, BeamHints hints) {
    const GameInput& input = inputs[mIndex];
    mHints = hints;
    // Must come before anything moves the charge, since the sweep of this pass starts here.
    mPrevPos = mPos;
    if (input.IsTouched()) {
        Follow(input);
    } else {
        Release();
    }
    UpdateScale(input);
    UpdateProps();
}

void Charge::Follow(const GameInput& input) {
    if (mState == ChargeStateDisabled) {
        SetPosition(input.Position());
        mChargeDisabledTimer = ChargeDisabledDuration();
        return;
    }
    // Read before `SetState`, which makes the charge active and the answer false.
    const bool isCaught = IsUncontrolled();
    SetState(ChargeStateActive);
    SetPosition(input.Position());
    // The jump to the input neither sweeps the beam nor counts toward a flick.
    if (isCaught) {
        mPrevPos = mPos;
        ClearPreviousPositions();
    }
}

void Charge::Release() {
    // A spin that goes on, or begins below, returns early. One that has just ended falls through
    // and comes to rest.
    if (IsThrown()) {
        if (UpdateThrow()) {
            return;
        }
    } else if (mHints.mAllChargesEnabled && mState == ChargeStateActive &&
               mConstants.ThrowUnlocked && !mAltGameMode) {
        CheckForThrow();
        if (IsThrown()) {
            return;
        }
    }
    SetState(ChargeStateNoInput);
    ClearPreviousPositions();
}

void Charge::CheckForThrow() {
    const std::optional<Vec2> movement = mTouchHistory.AverageMovement();
    if (!movement) {
        return;
    }
    // A stick's movement is multiplied by the ring's radius, so the threshold must be too, or a
    // stick that springs back would throw in a large window.
    const double ringScale = mConstants.GameRingRadius / Constants::ThrowReferenceRadius;
    // A movement of 60 units gives 60 × 0.01666, about 1.0. On a ring of twice the reference
    // radius it must pass twice the threshold.
    const double swipe = kSwipePerUnit * Math::length(*movement);
    if (swipe <= Constants::ThrowSpeedThreshold * ringScale) {
        return;
    }

    mRotation = mPos.angle();
    mPrevRotation = mRotation;
    // The sign of the cross product tells which way round the centre the input was moving.
    const double sense = Math::sign(Math::cross(mTouchHistory.Newest(), *movement));
    mThrownRotationSpeed =
        sense * std::min(swipe * Constants::SwipeSpeedScalar, Constants::SwipeSpeedMax);
    mThrowAmount = 0.0;
    SetState(ChargeStateThrown);
    ClearPreviousPositions();
    ResetThrowPositions();
}

bool Charge::UpdateThrow() {
    const double decay = Constants::ThrowRotationDecay * mConstants.FrameStep;
    // Ends the spin when less than one pass's decay is left, but also as soon as a charge is
    // disabled or the point mode is on.
    if (!mHints.mAllChargesEnabled || mAltGameMode || std::abs(mThrownRotationSpeed) < decay) {
        mThrownRotationSpeed = 0.0;
        return false;
    }
    mThrownRotationSpeed = Math::approach(mThrownRotationSpeed, 0.0, decay);

    const double turn = mThrownRotationSpeed * mConstants.FrameStep;
    mThrowAmount += turn;
    if (std::abs(mThrowAmount) > Math::sixPi) {
        mAchievements.updateAchievement("LA_BeamSpin", kAchievementEarned);
    }

    // Wrapping only the new angle keeps the step short across ±π: from 3.1 with a turn of 0.1, 3.2
    // wraps to about -3.083, and the previous angle becomes -3.183 rather than 3.1.
    mRotation = std::remainder(mRotation + turn, Math::twoPi);
    mPrevRotation = mRotation - turn;
    SetPosition(Vec2::polar(mRotation));
    // `SetPosition` has just renewed `mArcPos`. The shift drops the oldest place and frees the
    // front for it.
    std::shift_right(mPrevThrowPositions.begin(), mPrevThrowPositions.end(), 1);
    mPrevThrowPositions.front() = mArcPos;
    return true;
}

void Charge::UpdatePaused(GameInputs inputs) {
    const GameInput& input = inputs[mIndex];
    mThrownRotationSpeed = 0.0;
    // Written directly, so that a pause brings no burst and no change of visibility. The speed
    // therefore has to be zeroed separately.
    mState = input.IsTouched() ? ChargeStateActive : ChargeStateNoInput;
    if (input.IsTouched()) {
        SetTouchPosition(input.Position());
    }
    UpdateScale(input);
    UpdateProps();
}

void Charge::UpdateScale(const GameInput& input) {
    mDrawScale = kMinDrawScale;
    // Full size with the input right at the charge, a quarter at `reach` or beyond. At half the
    // reach it is 0.25 + 0.75 × 0.5 = 0.625.
    if (input.IsTouched()) {
        const double reach = mConstants.ValidDrawHalfHeight;
        const double distance = std::min(Math::distance2D(mPos, input.Position()), reach);
        mDrawScale += (1.0 - kMinDrawScale) * (1.0 - distance / reach);
    }
}

void Charge::UpdateProps() {
    const double halfPen = mConstants.BasePenWidth * 0.5;
    switch (mState) {
        case ChargeStateActive:
            mLook.ShowDisc(mPos, DrawRadius(), std::max(halfPen, kMinActiveHalfRim) * mDrawScale);
            break;
        case ChargeStateThrown:
            mLook.ShowArc(mArcRadius, mRotation, mRadius);
            break;
        // The half rim runs from 2 when the beam is gone to half a pen width at full strength.
        // Only `Update` renews `mHints`, so a pause draws with the last ratio it was given.
        case ChargeStateNoInput:
            mLook.ShowDisc(mPos, DrawRadius(),
                           Math::lerp(kFadedHalfRim, halfPen, mHints.mBeamActiveRatio));
            break;
        case ChargeStateDisabled:
            // Keeps a disabled charge out of sight even after leaving the point mode has made its
            // props visible.
            mLook.Park(mPos);
            break;
    }
}

}  // namespace lumenfold
