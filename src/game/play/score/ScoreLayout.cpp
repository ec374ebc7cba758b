#include "game/play/score/ScoreLayout.h"

#include "game/Constants.h"
#include "game/scene/ZelFont.h"

namespace lumenfold {
namespace {

// As shares of the drawing height.
constexpr double kDigitWidth = 0.1;
constexpr double kMargin = 0.005;

/// From the top edge to the foot of the first digit, in digits.
constexpr double kFirstRow = 1.5;
/// The share of the box's inner height that the bar takes.
constexpr double kBarShare = 5.0 / 8.0;
/// A letter of the status line, in digits.
constexpr double kVerseAdditionalScale = 0.25;

}  // namespace

void ScoreLayout::DetermineSize(const Constants& constants) {
    mHalfWidth = constants.ValidDrawWidth / 2.0;
    mTop = -constants.ValidDrawHeight / 2.0;
    mDigitWidth = kDigitWidth * constants.ValidDrawHeight;
    mMargin = kMargin * constants.ValidDrawHeight;
}

Vec3 ScoreLayout::DigitScale(double side) const {
    const double scale = mDigitWidth / ZelFont::kGlyphSize;
    return {-side * scale, -scale, 1.0};
}

Vec2 ScoreLayout::DigitPosition(double side, double inward, int row) const {
    return {side * (mHalfWidth + mHUDPositionOffset - inward * mDigitWidth),
            mTop + (kFirstRow + row) * mDigitWidth};
}

Rect ScoreLayout::HealthBorder() const {
    const double halfWidth = mScoreDigits * mDigitWidth / 2.0;
    const double top = mTop + mMargin - mHUDPositionOffset;
    return {-halfWidth, top, halfWidth, top + mDigitWidth};
}

Rect ScoreLayout::HealthBar() const {
    const Rect border = HealthBorder();
    const double top = border.y0 + mMargin;
    return {border.x0 + mMargin, top, border.x1 - mMargin,
            top + (border.height() - 2.0 * mMargin) * kBarShare};
}

Rect ScoreLayout::CounterStrip() const {
    const Rect bar = HealthBar();
    return {bar.x0, bar.y1 + mMargin, bar.x1, HealthBorder().y1 - mMargin};
}

double ScoreLayout::VerseLetterWidth() const {
    return kVerseAdditionalScale * mDigitWidth;
}

}  // namespace lumenfold
