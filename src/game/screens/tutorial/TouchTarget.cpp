/*
 * Turns, colours, sizes and sounds one target, all from a single excitement value,
 * `mPropNearbyAmount`. `NoticeCharge` sets it to 1, and `Update` applies it and then lets it
 * decay, so a charge must be noticed again and again to keep the target whirling. `Init` has to
 * put the arcs on the stage before the other methods have anything to show.
 */
#include "game/screens/tutorial/TouchTarget.h"

#include "base/Math.h"
#include "game/Constants.h"
#include "game/scene/Stage.h"

namespace lumenfold {
namespace {

// In ring radii.
constexpr double kDistanceFromCenter = 1.75;
constexpr double kNearbyDistance = 0.3;

/// Just behind the play plane.
constexpr double kPropZ = -10.0;
constexpr int kSides = 16;
constexpr double kArcSpan = 1.25 * Math::pi;

// In radians a second.
constexpr double kIdleSpeed = 0.25 * Math::pi;
constexpr double kExcitedSpeed = 8.0 * Math::pi;
/// What the nearby amount loses each second.
constexpr double kPropUpdateDecay = 1.0;

}  // namespace

// Wraps by one full turn, which is enough while a step is smaller than that. Turning forwards, the
// end angle is what must not pass a full turn: a start of 0.76 pi ends at 2.01 pi, so the start
// becomes -1.24 pi and the end 0.01 pi. Turning backwards, the start is kept from falling below 0.
void TouchTarget::Arc::Turn(double radians) {
    startAngle += radians;
    if (radians > 0.0 && startAngle + kArcSpan > Math::twoPi) {
        startAngle -= Math::twoPi;
    } else if (radians < 0.0 && startAngle < 0.0) {
        startAngle += Math::twoPi;
    }
    prop.SetArcRadians(startAngle, startAngle + kArcSpan);
}

void TouchTarget::Init(Stage& stage) {
    for (Arc* arc : {&mOuter, &mInner}) {
        native::ShapeProp& prop = arc->prop;
        prop.setDeck(&stage.mShapeDeck);
        prop.SetNumSides(kSides);
        prop.SetDrawMode(native::ShapeProp::DrawModeArc);
        prop.SetArcRadians(0.0, Math::twoPi);
        prop.SetColor(mConstants.Color3.withAlpha(1.0));
        prop.setVisible(false);
        stage.mGameLayer.insertProp(prop);
    }
    UpdateSize();
}

void TouchTarget::UpdateSize() {
    mCenter = {static_cast<double>(mSide) * kDistanceFromCenter * mConstants.GameRingRadius, 0.0};
    mOuter.prop.setLocation(mCenter, kPropZ);
    mInner.prop.setLocation(mCenter, kPropZ);
    SetRadii(1.0);
}

void TouchTarget::Enable() {
    mOuter.prop.setVisible(true);
    mInner.prop.setVisible(true);
    mPropSound = mAudio.PlaySound(mSide == Side::Right ? "Zelkan/SFX/HoldTwirl_RIGHT"
                                                       : "Zelkan/SFX/HoldTwirl_LEFT");
    SetSpinSpeed(0.0);
}

void TouchTarget::Disable() {
    mOuter.prop.setVisible(false);
    mInner.prop.setVisible(false);
    mPropNearbyAmount = 0.0;
    mAudio.StopSound(mPropSound, /*hardStop=*/true);
}

void TouchTarget::Update(double size) {
    const double speed = Math::lerp(kIdleSpeed, kExcitedSpeed, mPropNearbyAmount);
    // The side is -1 or 1, which makes the left target turn the opposite way to the right one.
    const double turn = static_cast<double>(mSide) * speed * mConstants.FrameStep;
    mOuter.Turn(turn);
    mInner.Turn(-turn);

    const Color color =
        Math::lerp(mConstants.Color3, mConstants.Color1, mPropNearbyAmount).withAlpha(1.0);
    mOuter.prop.SetColor(color);
    mInner.prop.SetColor(color);
    SetRadii(size);

    // The decay comes after the drawing values are set, so a charge noticed just before shows at
    // full strength for one update. Left alone, the excitement fades from 1 to 0 in a second.
    mPropNearbyAmount = std::max(mPropNearbyAmount - kPropUpdateDecay * mConstants.FrameStep, 0.0);
    SetSpinSpeed(mPropNearbyAmount);
}

bool TouchTarget::NoticeCharge(Vec2 charge) {
    // With a ring radius of 100, the centre is 175 from the middle and a charge counts within 30,
    // which is the outer arc's full radius.
    const bool isNear =
        Math::distance2D(charge, mCenter) < kNearbyDistance * mConstants.GameRingRadius;
    if (isNear) {
        mPropNearbyAmount = 1.0;
    }
    return isNear;
}

void TouchTarget::SetRadii(double size) {
    const double unit = size * mConstants.GameRingRadius;
    for (Arc* arc : {&mOuter, &mInner}) {
        arc->prop.SetRadii(arc->innerRadius * unit, arc->outerRadius * unit);
    }
}

// Takes the excitement from 0 to 1, not radians. Without a sound handle it does nothing.
void TouchTarget::SetSpinSpeed(double speed) const {
    if (mPropSound) {
        mPropSound->setParameter("spinspeed", speed);
    }
}

}  // namespace lumenfold
