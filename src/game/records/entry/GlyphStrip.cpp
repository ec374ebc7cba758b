/*
 * Lays out, scrolls and draws a ring of glyphs. Each glyph has two positions: mPos is its place on
 * the ring, which wrapping and highlighting go by, while its prop holds where it was last drawn,
 * which SlideOut moves on from. Sizes must be determined before Create, since the line-up uses the
 * spacing.
 */
#include "game/records/entry/GlyphStrip.h"

#include <algorithm>
#include <cmath>

namespace lumenfold {
namespace {

/// In drawing heights.
constexpr double kGlyphSize = 1.0 / 10.0;
// In glyph sizes.
constexpr double kSpacing = 1.5;
constexpr double kRise = 1.5;

constexpr double kHighlightZ = 10.0;

}  // namespace

void GlyphStrip::Create() {
    for (std::size_t index = 0; index < mNumChars; ++index) {
        mChars[index].Init(mLettering, mCharsString[index]);
        // Invisible for now: LineUpAfter draws each glyph in the colour its prop already has, so
        // this must come before it.
        mChars[index].mProp.setColor(mLettering.constants.Color2.withAlpha(0.0));
    }
    LineUpAfter(mLettering.constants.ValidDrawHalfWidth);
}

void GlyphStrip::Remove() {
    std::ranges::for_each(mChars, &LeaderboardEntryChar::Remove);
}

void GlyphStrip::DetermineSize() {
    mCharWidth = kGlyphSize * mLettering.constants.ValidDrawHeight;
    mCharSpacing = kSpacing * mCharWidth;
}

void GlyphStrip::PositionCharacters() {
    LineUpAfter(-mLettering.constants.ValidDrawHalfWidth);
}

void GlyphStrip::LineUpAfter(double x) {
    for (LeaderboardEntryChar& glyph : mChars) {
        x += mCharSpacing;
        glyph.mPos = {x, -Rise()};
        glyph.Draw({glyph.mPos, 0.0}, mCharWidth, glyph.mProp.color());
    }
}

void GlyphStrip::ScrollChars(double amount) {
    const Constants& constants = mLettering.constants;
    const double edge = constants.ValidDrawHalfWidth;
    const double ringLength = mCharSpacing * mNumChars;
    for (LeaderboardEntryChar& glyph : mChars) {
        double& x = glyph.mPos.x;
        x += amount;
        // Wrapping depends on the direction. A new strip waits beyond the right edge, and without
        // the test for a leftward move it would be wrapped away before it came in. With an edge of
        // 8, a spacing of 1.5 and a ring of 60, a glyph pushed to -9.6 reappears at 50.4.
        if (amount < 0.0 && x < -edge - mCharSpacing) {
            x += ringLength;
        } else if (amount >= 0.0 && x > edge) {
            x -= ringLength;
        }
        DrawAt(glyph, x, glyph.IsCommand() ? constants.Color3 : constants.SpecialColor);
    }
}

bool GlyphStrip::ScrollToExit(double step) {
    // The glyph has arrived when it is drawn inside the slot, which its shift makes narrower: in a
    // small window narrower than a step.
    const double farEnd = -mCharSpacing + HighlightShift();
    // A reference, so the return below sees the place after the scroll.
    const double& x = mChars[mCharsString.find(kDoneGlyph)].mPos.x;
    const bool wouldJumpOver = x > farEnd && x - step <= farEnd;
    // Aims at the middle of the narrowed slot. With farEnd at -0.2, x at 0.1 and a step of 0.5,
    // the glyph would land at -0.4; it is moved by -0.3 to -0.1 instead.
    ScrollChars(wouldJumpOver ? farEnd / 2.0 - x : -step);
    return farEnd < x && x < 0.0;
}

bool GlyphStrip::SlideOut(double step) {
    const Constants& constants = mLettering.constants;
    bool hasLeft = true;
    for (LeaderboardEntryChar& glyph : mChars) {
        const double x = glyph.mProp.location().x - step;
        DrawAt(glyph, x, constants.Color2);
        // True only if every glyph is past the left edge, including those that were still waiting
        // on the right.
        hasLeft = hasLeft && x <= -constants.ValidDrawHalfWidth;
    }
    return hasLeft;
}

void GlyphStrip::DrawAt(LeaderboardEntryChar& glyph, double x, Color highlight) const {
    if (IsInSlot(x)) {
        glyph.Draw({x - HighlightShift(), -Rise(), kHighlightZ},
                   LeaderboardEntryChar::kHighlightScale * mCharWidth, highlight.withAlpha(1.0));
        return;
    }
    const Constants& constants = mLettering.constants;
    // Fades with the distance from the centre: with a half width of 8, a glyph at 4 has alpha 0.5.
    // The min keeps glyphs beyond the edge at 0 instead of below it.
    const double alpha = 1.0 - std::min(std::abs(x) / constants.ValidDrawHalfWidth, 1.0);
    glyph.Draw({x, -Rise(), 0.0}, mCharWidth, glyph.RestingColor(constants).withAlpha(alpha));
}

double GlyphStrip::SlideInDistance() const {
    // The first glyph starts one spacing beyond the right edge, so this scroll carries it to minus
    // 40 spacings, which is 0 on a ring of 40. That is the slot's right border, and the slightest
    // overshoot puts it inside.
    return mCharSpacing * (mNumChars + 1) + mLettering.constants.ValidDrawHalfWidth;
}

double GlyphStrip::Rise() const {
    return kRise * mCharWidth;
}

std::optional<char> GlyphStrip::HighlightedLetter() const {
    for (const LeaderboardEntryChar& glyph : mChars) {
        // The slot is one spacing wide with both borders excluded, so two neighbours cannot be in
        // it together.
        if (IsInSlot(glyph.mPos.x)) {
            return glyph.mChar;
        }
    }
    return std::nullopt;
}

}  // namespace lumenfold
