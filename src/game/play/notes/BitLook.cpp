/*
 * Styles notes by changing the mode, radii, colour, arc and position of shapes in a batch that the
 * notes share. Enter, GoLive, Freeze and TurnToStar set draw modes or visibility when a note
 * changes state; the Update methods then repaint radii and colours on a pass, over whatever Resize
 * left. ShowMenuItem has to follow UpdateHoldType, since it paints over its result. Apart from the
 * shape indexes nothing about the note is stored here, so its size, kind and progress come in with
 * the calls.
 */
#include "game/play/notes/BitLook.h"

#include <algorithm>

#include "base/Math.h"
#include "game/Constants.h"
#include "native/shapes/ShapeProp.h"

namespace lumenfold {
namespace {

using enum native::DrawMode;

constexpr int kMainSides = 32;
constexpr int kMarkSides = 16;
// A quarter turn back from angle 0, where the outlines start and the rings open.
constexpr double kTop = -Math::halfPi;

/// A live scratch trembles by up to this many world units.
constexpr double kScratchJitter = 4.0;
/// The brightness of a scratch's second shape.
constexpr double kScratchShade = 0.25;
/// From the middle of a point note to each of its two marks, in half widths.
constexpr double kMarkSpread = 0.65;
/// Of the half width.
constexpr double kFrozenRadius = 0.75;
constexpr double kStarNotchRadius = 1.5;
constexpr double kStarPointRadius = 3.0;

/// A menu item at rest swells by this many pen widths.
constexpr double kMenuSwell = 1.5;
/// The first item is the larger one, and grows less under the beam.
constexpr double kFirstMenuItemGrowth = 0.8;
/// A menu item is white from half of its hold on.
constexpr double kMenuWhiteRate = 2.0;

}  // namespace

// Ids count from 1, as the batch's indexes do: id 1 takes shapes 1 to 4, and id 3 takes 9 to 12.
// The batch must already hold them, because the constructor selects each one.
BitLook::BitLook(const Constants& constants, Random& jitter, native::ShapeProp& batch, int id)
    : mConstants(constants),
      mJitter(jitter),
      mBatch(batch),
      mPrimaryPropIndex(kShapesPerBit * (id - 1) + 1),
      mSecondaryPropIndex(mPrimaryPropIndex + 1),
      mPointPropIndexA(mPrimaryPropIndex + 2),
      mPointPropIndexB(mPrimaryPropIndex + 3) {
    Select(mPrimaryPropIndex).SetNumSides(kMainSides);
    Select(mSecondaryPropIndex).SetNumSides(kMainSides);
    Select(mPointPropIndexA).SetNumSides(kMarkSides);
    Select(mPointPropIndexB).SetNumSides(kMarkSides);
    Hide();
}

void BitLook::Enter(BitType kind, const BitSize& size) {
    const auto [width, halfWidth, outline] = size;
    Paint(mPrimaryPropIndex, halfWidth, halfWidth + outline, mConstants.Color1);
    Paint(mSecondaryPropIndex, halfWidth, halfWidth + outline, mConstants.Color2);
    // An arc, so that ShowEntering can draw it in by its angles.
    Select(mSecondaryPropIndex).SetDrawMode(DrawModeArc);
    Select(mSecondaryPropIndex).SetVisible(true);
    ShowEntering(0.0);

    // A good note has no branch: its primary stays as Hide left it until GoLive shows it. The
    // primary of a point note waits for GoLive as well.
    if (kind == BitTypeBad) {
        Select(mPrimaryPropIndex).SetDrawMode(DrawModeX);
        Select(mPrimaryPropIndex).SetVisible(true);
        Select(mSecondaryPropIndex).SetRadii(width, width + outline);
    } else if (kind == BitTypeHold) {
        Select(mPrimaryPropIndex).SetDrawMode(DrawModeCircle);
        Select(mPrimaryPropIndex).SetVisible(true);
    } else if (kind == BitTypePoint) {
        Select(mPrimaryPropIndex).SetDrawMode(DrawModeArc);
    }
}

void BitLook::EnterMenu() {
    Select(mPrimaryPropIndex).SetVisible(false);
    // An arc without length, so that nothing of the ring shows until ShowMenuItem opens it.
    Select(mSecondaryPropIndex).SetArcRadians(0.0, 0.0);
}

void BitLook::ShowEntering(double progress) {
    Select(mSecondaryPropIndex).SetArcRadians(kTop, kTop + Math::twoPi * progress);
}

// A hold note needs no change here. Its primary is a circle since Enter, and its secondary must
// stay an arc for OpenRing to cut.
void BitLook::GoLive(BitType kind, int pointCount) {
    if (kind == BitTypeBad) {
        Select(mPrimaryPropIndex).SetDrawMode(DrawModeInvertedQuad);
        Select(mSecondaryPropIndex).SetDrawMode(DrawModeDoubleTriangle);
    } else if (kind == BitTypeGood) {
        Select(mPrimaryPropIndex).SetDrawMode(DrawModeCircle);
        Select(mPrimaryPropIndex).SetVisible(true);
        Select(mSecondaryPropIndex).SetDrawMode(DrawModeCircle);
    } else if (kind == BitTypePoint) {
        Select(mPrimaryPropIndex).SetDrawMode(DrawModeCircle);
        Select(mPrimaryPropIndex).SetVisible(true);
        Select(mPointPropIndexA).SetVisible(true);
        Select(mPointPropIndexB).SetVisible(pointCount == 2);
    }
}

void BitLook::Freeze() {
    // The primary is left out, as it goes on to show the frozen note and then the star. Hide
    // relies on this for the other shapes.
    for (const int index : {mSecondaryPropIndex, mPointPropIndexA, mPointPropIndexB}) {
        Select(index).SetVisible(false);
    }
}

void BitLook::TurnToStar() {
    Select(mPrimaryPropIndex).SetDrawMode(DrawModeStar);
    Select(mSecondaryPropIndex).SetVisible(false);
}

void BitLook::Hide() {
    Select(mPrimaryPropIndex).SetVisible(false);
    Freeze();
}

void BitLook::Resize(const BitSize& size) {
    for (const int index : {mPrimaryPropIndex, mSecondaryPropIndex}) {
        Select(index).SetRadii(size.mHalfWidth, size.mHalfWidth + size.mOutline);
    }
}

void BitLook::Place(Vec3 position, const BitSize& size, int pointCount) {
    Select(mPrimaryPropIndex).SetPosition(position);
    Select(mSecondaryPropIndex).SetPosition(position);
    // A single mark sits in the middle. With two inputs and a half width of 40, the marks lie 26
    // to either side.
    const double spread = pointCount == 2 ? kMarkSpread * size.mHalfWidth : 0.0;
    // The marks take depth 0 and not the note's own, which for a point note stays behind them.
    Select(mPointPropIndexA).SetPosition({position.x - spread, position.y, 0.0});
    Select(mPointPropIndexB).SetPosition({position.x + spread, position.y, 0.0});
}

void BitLook::UpdateGoodType(const BitSize& size, bool entering) {
    const auto [width, halfWidth, outline] = size;
    if (entering) {
        Paint(mSecondaryPropIndex, halfWidth, halfWidth + outline, mConstants.Color2);
        return;
    }
    // The secondary covers the primary but for a rim of half a pen width, centred on the half
    // width. With a half width of 30 and a pen of 8, the discs reach 32 and 28.
    const double halfRim = mConstants.BasePenWidth / 4.0;
    Paint(mPrimaryPropIndex, 0.0, halfWidth + halfRim, mConstants.Color1);
    Paint(mSecondaryPropIndex, 0.0, halfWidth - halfRim, mConstants.Color2);
}

void BitLook::UpdateBadType(const BitSize& size, bool entering) {
    const auto [width, halfWidth, outline] = size;
    const Color color = mConstants.BadEffectColor;
    const Color shade = color.scaled(kScratchShade);
    if (entering) {
        Paint(mPrimaryPropIndex, halfWidth, halfWidth + outline, color);
        Paint(mSecondaryPropIndex, width, width + outline, shade);
        return;
    }
    const double pen = mConstants.BasePenWidth;
    // Drawn once for both shapes, so that they swell and shrink together. With a half width of 12
    // and a pen of 8, a jitter of 4 makes the primary span 8 to 24 and the secondary reach 16.
    const double jitter = Math::randomFloat(mJitter, -kScratchJitter, kScratchJitter);
    Paint(mPrimaryPropIndex, pen / 2.0 + jitter, halfWidth + pen + jitter, color);
    Paint(mSecondaryPropIndex, 0.0, halfWidth + jitter, shade);
}

void BitLook::UpdateHoldType(const BitSize& size, bool entering, double held) {
    const auto [width, halfWidth, outline] = size;
    if (entering) {
        Paint(mPrimaryPropIndex, 0.0, halfWidth - outline, mConstants.Color2);
        Paint(mSecondaryPropIndex, halfWidth, halfWidth + outline, mConstants.SpecialColor);
        return;
    }
    const double disc = halfWidth + mConstants.BasePenWidth / 4.0;
    Paint(mPrimaryPropIndex, 0.0, disc, mConstants.Color2);
    // Leaves a gap of one outline around the disc. A disc of 31 with an outline of 7.5 has its
    // ring from 38.5 to 46.
    Paint(mSecondaryPropIndex, disc + outline, disc + 2.0 * outline, mConstants.SpecialColor);
    // The ring is used up from the top down both sides: at a quarter of the hold the gap is 45
    // degrees each way, and at the full hold the ring is gone.
    OpenRing(Math::pi * held);
}

void BitLook::UpdatePointType(const BitSize& size, bool entering) {
    const auto [width, halfWidth, outline] = size;
    // Point notes are drawn by the full width as their radius, which is also the radius that
    // covers them. At a width of 80 the outline is 10, so the disc ends at 60 and the ring begins
    // at 80.
    const double rim = 2.0 * outline;
    if (entering) {
        Paint(mSecondaryPropIndex, width, width + rim, mConstants.Color2);
        return;
    }
    Paint(mPrimaryPropIndex, 0.0, width - rim, mConstants.Color1);
    Paint(mSecondaryPropIndex, width, width + rim + mConstants.BasePenWidth / 2.0,
          mConstants.Color2);
    // In the background's colour, the marks look like holes in the disc.
    Paint(mPointPropIndexA, 0.0, halfWidth / 2.0, mConstants.BGColor);
    Paint(mPointPropIndexB, 0.0, halfWidth / 2.0, mConstants.BGColor);
}

void BitLook::UpdateFreezeType(const BitSize& size) {
    Paint(mPrimaryPropIndex, 0.0, kFrozenRadius * size.mHalfWidth, mConstants.Color3);
}

void BitLook::UpdateFanFareType(const BitSize& size, double progress) {
    // For a star the two radii are those of the notches and the points, 18 and 36 at a half width
    // of 12.
    Paint(mPrimaryPropIndex, kStarNotchRadius * size.mHalfWidth, kStarPointRadius * size.mHalfWidth,
          Math::lerp(mConstants.SpecialColor, mConstants.Color1, progress));
}

void BitLook::ShowMenuItem(const BitSize& size, const MenuItem& item) {
    const auto [width, halfWidth, outline] = size;
    if (item.entering) {
        // Replaces the clockwise arc of ShowEntering: the ring grows from the bottom up both
        // sides. With half of the entering left, the lower half is drawn.
        OpenRing(Math::pi * item.enterLeft);
    }
    const double grown = item.isFirst ? kFirstMenuItemGrowth * width : width;
    const double disc = item.touched ? grown : halfWidth + kMenuSwell * mConstants.BasePenWidth;
    // The min is needed because the share held can pass 1. At 0.25 the disc is halfway to white.
    const double whiteness = std::min(kMenuWhiteRate * item.held, 1.0);
    Paint(mPrimaryPropIndex, 0.0, disc, Math::lerp(mConstants.Color3, kWhite, whiteness));
    Select(mPrimaryPropIndex).SetVisible(!item.entering);
    Select(mSecondaryPropIndex).SetRadii(disc + outline, disc + 2.0 * outline);
}

// What comes back is the shared batch itself, so a reference kept from here acts on another shape
// after the next Select.
native::ShapeProp& BitLook::Select(int index) {
    mBatch.SetBatchIndex(index);
    return mBatch;
}

void BitLook::Paint(int index, double inner, double outer, Color color) {
    native::ShapeProp& shape = Select(index);
    shape.SetRadii(inner, outer);
    shape.SetColor(color.withAlpha(1.0));
}

void BitLook::OpenRing(double gap) {
    Select(mSecondaryPropIndex).SetArcRadians(kTop + gap, kTop + Math::twoPi - gap);
}

}  // namespace lumenfold
