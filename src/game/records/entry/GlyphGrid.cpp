#include "game/records/entry/GlyphGrid.h"

#include <algorithm>

#include "base/Math.h"

namespace lumenfold {
namespace {

constexpr std::size_t kRowLength = 13;
/// In drawing heights.
constexpr double kGlyphSize = 1.0 / 20.0;

// In glyph sizes.
constexpr double kSpacing = 1.5;
constexpr Vec2 kFirstPlace{-kSpacing * kRowLength / 2.0, -5.0};
constexpr double kDoneX = -0.5;
/// From a glyph's corner to the middle of the circle, one glyph in radius, in which it is hovered.
constexpr Vec2 kHitOffset{1.0, -0.5};
constexpr double kPushRange = 2.0 * LeaderboardEntryChar::kHighlightScale;
/// How far a row slides beyond the screen's half width.
constexpr double kSlideMargin = 10.0 * kSpacing;

/// The share of its distance by which a glyph right at the highlighted one would give way.
constexpr double kPushStrength = 0.5;
/// The share of the way back that a glyph eases in a second.
constexpr double kEaseRate = 4.0;

/// On the screen, toward the upper right.
constexpr Vec2 kDiagonal{1.0, -1.0};

}  // namespace

void GlyphGrid::Create() {
    for (std::size_t index = 0; index < mNumChars; ++index) {
        mChars[index].Init(mLettering, mCharsString[index]);
    }
}

void GlyphGrid::Remove() {
    std::ranges::for_each(mChars, &LeaderboardEntryChar::Remove);
}

void GlyphGrid::DetermineSize() {
    mCharWidth = kGlyphSize * mLettering.constants.ValidDrawHeight;
    for (LeaderboardEntryChar& glyph : mChars) {
        glyph.SetSize(mCharWidth);
    }
}

void GlyphGrid::UpdateChars(double offset) {
    for (std::size_t index = 0; index < mNumChars; ++index) {
        const bool isSecondRow = index / kRowLength == 1;
        mChars[index].mPos = LayoutPoint(index);
        DrawAtRest(mChars[index], isSecondRow ? -offset : offset);
    }
}

void GlyphGrid::UpdateCharsAround(std::optional<std::size_t> highlighted) {
    const Constants& constants = mLettering.constants;
    const Vec2 center = highlighted ? mChars[*highlighted].mPos : Vec2{};
    for (std::size_t index = 0; index < mNumChars; ++index) {
        LeaderboardEntryChar& glyph = mChars[index];
        const Vec2 place = LayoutPoint(index);
        if (index == highlighted) {
            glyph.mPos = place;
            const Vec2 shift = kDiagonal * (LeaderboardEntryChar::kHighlightShift * mCharWidth);
            glyph.Draw({place - shift, mHoldTimerPropZ},
                       LeaderboardEntryChar::kHighlightScale * mCharWidth,
                       constants.SpecialColor.withAlpha(1.0));
            continue;
        }
        const double closeness = 1.0 - Math::distance(place, center) / (kPushRange * mCharWidth);
        glyph.mPos = highlighted && closeness > 0.0
                         ? place + (place - center) * (closeness * kPushStrength)
                         : Math::lerp(glyph.mPos, place, kEaseRate * constants.FrameStep);
        DrawAtRest(glyph, 0.0);
    }
}

void GlyphGrid::DrawAtRest(LeaderboardEntryChar& glyph, double offset) const {
    glyph.Draw({glyph.mPos.x + offset, glyph.mPos.y, 0.0}, mCharWidth,
               glyph.RestingColor(mLettering.constants));
}

Vec2 GlyphGrid::LayoutPoint(std::size_t index) const {
    const std::size_t row = index / kRowLength;
    const Vec2 cell{static_cast<double>(index % kRowLength), static_cast<double>(row)};
    Vec2 place = kFirstPlace + cell * kSpacing;
    if (mCharsString[index] == kDoneGlyph) {
        place.x = kDoneX;
    }
    return place * mCharWidth;
}

std::optional<std::size_t> GlyphGrid::IndexAt(Vec2 point) const {
    for (std::size_t index = 0; index < mNumChars; ++index) {
        const Vec2 hitCenter = mChars[index].mPos + kHitOffset * mCharWidth;
        if (Math::distance2DSquared(hitCenter, point) < mCharWidth * mCharWidth) {
            return index;
        }
    }
    return std::nullopt;
}

Vec2 GlyphGrid::HighlightCenter(std::size_t index) const {
    const double halfSize = LeaderboardEntryChar::kHighlightScale * mCharWidth / 2.0;
    return mChars[index].mProp.location().xy() + kDiagonal * halfSize;
}

double GlyphGrid::SlideDistance() const {
    return kSlideMargin * mCharWidth + mLettering.constants.ValidDrawHalfWidth;
}

}  // namespace lumenfold
