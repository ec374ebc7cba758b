/*
 * Marks the input with one arc and the progress of a hold with another. Create gives both shapes
 * what stays the same, along with their deck and layer, so it has to run before either ring can be
 * seen. The two update methods then work out the rest from the current glyph size, the input and
 * the time left.
 */
#include "game/records/entry/HoverRings.h"

#include <algorithm>

#include "base/Math.h"

namespace lumenfold {
namespace {

constexpr int kSides = 32;

constexpr double kPointerArc = 1.25 * Math::pi;
/// Radians a second.
constexpr double mPointerPropUpdateRad = 3.0 * Math::pi;
constexpr double mPointerPropZ = 20.0;

// In glyph sizes.
constexpr double kPointerInnerRadius = 0.3;
constexpr double kPointerOuterRadius = 0.4;
constexpr double kHoldInnerRadius = 1.25;
constexpr double kHoldOuterRadius = 1.4;

// In shares of the hold. A glyph that the input only passes over shows no ring.
constexpr double kHoldShowsBelow = 0.9;
constexpr double kHoldFadeIn = 0.5;

}  // namespace

void HoverRings::Create() {
    for (native::ShapeProp* ring : {&mHoldTimerProp, &mPointerProp}) {
        ring->setDeck(&mStage.mShapeDeck);
        ring->SetNumSides(kSides);
        ring->SetRadii(0.0, 1.0);
        ring->SetDrawMode(native::ShapeProp::DrawModeArc);
        mStage.mUILayer.insertProp(*ring);
    }
    mHoldTimerProp.SetArcRadians(0.0, 0.0);
    Hide();
}

void HoverRings::Remove() {
    mHoldTimerProp.removeFromLayer();
    mPointerProp.removeFromLayer();
}

void HoverRings::Hide() {
    mHoldTimerProp.setVisible(false);
    mPointerProp.setVisible(false);
}

void HoverRings::UpdatePointer(const GameInput& input) {
    mPointerPropMinRad += mPointerPropUpdateRad * mConstants.FrameStep;
    // The end of the arc stays within one turn. When the start passes 0.75 pi, say at 0.8 pi, it
    // becomes -1.2 pi, which is the same angle, so the arc doesn't jump.
    if (mPointerPropMinRad + kPointerArc > Math::twoPi) {
        mPointerPropMinRad -= Math::twoPi;
    }
    const double size = mGrid.CharWidth();
    mPointerProp.setVisible(input.IsTouched());
    mPointerProp.setLocation({input.Position(), mPointerPropZ});
    mPointerProp.SetRadii(kPointerInnerRadius * size, kPointerOuterRadius * size);
    mPointerProp.SetColor(mConstants.Color1.withAlpha(1.0));
    mPointerProp.SetArcRadians(mPointerPropMinRad, mPointerPropMinRad + kPointerArc);
}

void HoverRings::UpdateHold(double remaining, std::optional<std::size_t> hovered) {
    if (remaining >= kHoldShowsBelow) {
        mHoldTimerProp.setVisible(false);
        return;
    }
    const double size = mGrid.CharWidth();
    // With 0.65 of the hold left the ring is half opaque, and from 0.4 down it is solid.
    const double alpha = std::min((kHoldShowsBelow - remaining) / kHoldFadeIn, 1.0);
    // The arc starts at -pi/2 and grows with the time held: 0.75 left puts its end at 0, a quarter
    // turn on.
    mHoldTimerProp.SetArcRadians(-Math::halfPi, (1.0 - remaining) * Math::twoPi - Math::halfPi);
    mHoldTimerProp.SetRadii(kHoldInnerRadius * size, kHoldOuterRadius * size);
    mHoldTimerProp.SetColor(mConstants.Color1.withAlpha(alpha));
    // Without a hovered glyph the ring keeps its last place and visibility.
    if (hovered) {
        mHoldTimerProp.setLocation({mGrid.HighlightCenter(*hovered), GlyphGrid::mHoldTimerPropZ});
        mHoldTimerProp.setVisible(true);
    }
}

}  // namespace lumenfold
