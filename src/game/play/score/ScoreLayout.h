#pragma once

#include <array>

#include "base/Rect.h"

namespace lumenfold {

struct Constants;

/// Where the parts of the score display stand, in world units: the digits down both edges, and the
/// health box at the top. Every place includes the slide that pushes the display off the screen.
class ScoreLayout {
public:
    static constexpr int mScoreDigits = 8;
    static constexpr int mVerseTextCount = 9;
    /// The signs of x at the left edge and at the right. What stands at the right is mirrored.
    static constexpr std::array kSides{-1.0, 1.0};

    void DetermineSize(const Constants& constants);

    /// How far the display is pushed outward and upward.
    double Offset() const { return mHUDPositionOffset; }
    void SetOffset(double offset) { mHUDPositionOffset = offset; }

    double DigitWidth() const { return mDigitWidth; }
    /// The scale of the prop of a digit on that side.
    Vec3 DigitScale(double side) const;
    /// The outer lower corner of a cell `inward` digits from that side's edge, in a row counted
    /// from 0 at the top. The multiplier has the row after the score's.
    Vec2 DigitPosition(double side, double inward, int row) const;

    /// The outline of the health box.
    Rect HealthBorder() const;
    Rect HealthBar() const;
    /// Under the bar, for the note counter and the status line.
    Rect CounterStrip() const;
    double VerseLetterWidth() const;
    /// The left end of the status line.
    double VerseTextPositionX() const { return -mVerseTextCount * VerseLetterWidth() / 2.0; }

private:
    double mHalfWidth = 0.0;
    double mTop = 0.0;
    double mDigitWidth = 0.0;
    /// The gap between the parts of the health box.
    double mMargin = 0.0;
    double mHUDPositionOffset = 0.0;
};

}  // namespace lumenfold
