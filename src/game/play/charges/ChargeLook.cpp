/*
 * Draws a charge with two stacked props, the inside covering all but the rim of the border. Each
 * `Show` call sets place, radii, mode and colours together, so it can follow any earlier look,
 * including a parked one. A disc is centred on the charge, a streak on the origin.
 */
#include "game/play/charges/ChargeLook.h"

#include <algorithm>

#include "game/Constants.h"
#include "game/scene/Stage.h"

namespace lumenfold {
namespace {

constexpr int kSides = 32;
/// Keeps the inside over the border.
constexpr double kInsideLift = 0.01;
/// Far behind everything.
constexpr double kParkedZ = -9999.0;
constexpr double kMinRestingHalfRim = 2.0;

// The streak: half its thickness in charge radii and half its length in radians, and the share of
// each that its inside has.
constexpr double kArcHalfThickness = 0.4;
constexpr double kArcHalfLength = 0.2;
// With a charge radius of 50 the border reaches 20 to either side of the circle and the inside 16,
// which leaves a rim of 4.
constexpr double kInsideThickness = 0.8;
constexpr double kInsideLength = 0.9;

void SetBand(native::ShapeProp& prop, double radius, double angle, double halfThickness,
             double halfLength) {
    prop.SetRadii(radius - halfThickness, radius + halfThickness);
    prop.SetArcRadians(angle - halfLength, angle + halfLength);
}

}  // namespace

void ChargeLook::CreateProp(Stage& stage, double radius) {
    for (native::ShapeProp* prop : {&mBorderProp, &mInsideProp}) {
        prop->setDeck(&stage.mShapeDeck);
        prop->SetNumSides(kSides);
        stage.mGameLayer.insertProp(*prop);
    }
    Resize({}, radius);
    SetVisible(false);
}

// Sets only place and radii. Mode and colours stay as last painted, so a streak needs another
// `ShowArc` afterwards.
void ChargeLook::Resize(Vec2 position, double radius) {
    SetDiscRadii(radius, std::max(mConstants.BasePenWidth * 0.5, kMinRestingHalfRim));
    Place(position);
}

void ChargeLook::SetVisible(bool visible) {
    mBorderProp.setVisible(visible);
    mInsideProp.setVisible(visible);
}

void ChargeLook::ShowDisc(Vec2 position, double radius, double halfRim) {
    Place(position);
    SetDiscRadii(radius, halfRim);
    Paint(native::DrawMode::DrawModeCircle);
}

void ChargeLook::ShowArc(double arcRadius, double angle, double chargeRadius) {
    const double halfThickness = kArcHalfThickness * chargeRadius;
    // The band's radii are measured from the prop's location, so that must be the ring's centre.
    Place({});
    SetBand(mBorderProp, arcRadius, angle, halfThickness, kArcHalfLength);
    SetBand(mInsideProp, arcRadius, angle, kInsideThickness * halfThickness,
            kInsideLength * kArcHalfLength);
    Paint(native::DrawMode::DrawModeArc);
}

void ChargeLook::Park(Vec2 position) {
    mBorderProp.setLocation(position, kParkedZ);
    mInsideProp.setLocation(position, kParkedZ);
}

// A radius of 40 with a half rim of 2 gives discs of 42 and 38, hence a rim 4 wide.
void ChargeLook::SetDiscRadii(double radius, double halfRim) {
    mBorderProp.SetRadii(0.0, radius + halfRim);
    mInsideProp.SetRadii(0.0, radius - halfRim);
}

// Also brings the props back to their drawing depth after `Park`.
void ChargeLook::Place(Vec2 position) {
    mBorderProp.setLocation(position, mZ);
    mInsideProp.setLocation(position, mZ + kInsideLift);
}

void ChargeLook::Paint(native::DrawMode mode) {
    mBorderProp.SetDrawMode(mode);
    mBorderProp.SetColor(mConstants.Color1.withAlpha(1.0));
    mInsideProp.SetDrawMode(mode);
    mInsideProp.SetColor(mConstants.Color2.withAlpha(1.0));
}

}  // namespace lumenfold
