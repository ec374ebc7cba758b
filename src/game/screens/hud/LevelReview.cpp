/*
 * Writes the lines of the level review and plays a sound with each. Captions and values are set on
 * a grid measured in review letters, so they scale with the drawing height. Most calls add their
 * line at once, but health awards are queued: `QueueHealthUpText` stores a count, and `Update`
 * works it off one line and one star at a time.
 */
#include "game/screens/hud/LevelReview.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "game/music/AudioManager.h"
#include "game/screens/common/FlyIn.h"
#include "game/screens/common/LetterSizes.h"
#include "game/screens/hud/ReviewStars.h"

namespace lumenfold {
namespace {

constexpr std::string_view kStatSound = "Zelkan/SFX/ShowStats";

// In review letters.
constexpr double kPatternsRow = -3.0;
constexpr double kPerfectRow = -1.75;
constexpr double kPercentRow = -0.25;
constexpr double kCaptionEnd = 3.0;
constexpr double kValueColumn = 4.0;

constexpr int kHighestCount = 99;
constexpr int kLowestFairPercent = 40;

// In large letters.
constexpr double kNoBonusRow = 2.5;
constexpr double kHealthUpRow = 2.0;
constexpr double kHealthUpStagger = 0.25;

// In seconds.
constexpr double kHealthUpInterval = 0.25;
// A line lives six times as long as the interval between lines, so several show together, and the
// stagger keeps them from landing on the same spot.
constexpr double kHealthUpLifetime = 1.5;
constexpr double kHealthUpFadeOut = 0.75;
constexpr double kHealthUpStartZ = 1000.0;

// The percentage is cut off, not rounded, so 199 of 200 gives 99 and 100 is kept for a full share.
// The finite check must come before the cast, since converting a NaN to `int` is undefined.
int WholePercent(double fraction) {
    // 29.0 / 50.0 * 100.0 lies a hair below 58, and no true share of two counts lies as close.
    constexpr double kRoundingSlack = 1e-9;
    return std::isfinite(fraction) ? static_cast<int>(fraction * 100.0 + kRoundingSlack) : 0;
}

// Captions are aligned at their end: "patterns_" has nine letters and starts at column -6,
// "perfect_" has eight and starts at -5. Both end at column 3, one letter short of the values.
constexpr Vec2 CaptionCell(std::string_view caption, double row) {
    return {kCaptionEnd - static_cast<double>(caption.size()), row};
}

}  // namespace

void LevelReview::ShowPatternCountText(double duration) {
    constexpr std::string_view kCaption = "patterns_";
    AddReviewLine(kCaption, CaptionCell(kCaption, kPatternsRow), mConstants.Color1, duration,
                  kStatSound);
}

void LevelReview::ShowPatternCount(int count, double duration) {
    ShowCount(count, kPatternsRow, duration);
}

void LevelReview::ShowPerfectCountText(double duration) {
    constexpr std::string_view kCaption = "perfect_";
    AddReviewLine(kCaption, CaptionCell(kCaption, kPerfectRow), mConstants.Color1, duration,
                  kStatSound);
}

void LevelReview::ShowPerfectCount(int count, double duration) {
    ShowCount(count, kPerfectRow, duration);
}

void LevelReview::ShowPercent(double fraction, double duration) {
    const int percent = WholePercent(fraction);
    const std::string text = std::to_string(percent) + '(';
    const Vec2 cell{kValueColumn, kPercentRow};

    // Exactly 100 gets the special colour, 0 to 39 are red, and 40 to 99 take `Color2`.
    if (percent == 100) {
        // The third digit stands left of the column.
        AddReviewLine(text, {cell.x - 1.0, cell.y}, mConstants.SpecialColor, duration,
                      "Zelkan/SFX/Score_Pro");
    } else if (percent < kLowestFairPercent) {
        AddReviewLine(text, cell, Constants::GeneralRed, duration, kStatSound);
    } else {
        AddReviewLine(text, cell, mConstants.Color2, duration, "Zelkan/SFX/Score_Leader");
    }
}

void LevelReview::ShowNoBonusText(double duration) {
    constexpr std::string_view kText = "no.bonus";
    const double size = LargeLetterSize(mConstants);
    mText.SetTextAttributes(size, Constants::GeneralRed);
    mText.AddLine(kText, CenteredX(kText, size), kNoBonusRow * size, duration);
    mAudio.PlaySound(kStatSound);
}

// A new count replaces whatever is left of the old one. The timer at zero makes the first award
// due on the next `Update` with a positive step.
void LevelReview::QueueHealthUpText(int count) {
    mHealthUpCount = count;
    mHealthUpTimer = 0.0;
}

void LevelReview::Update() {
    if (mHealthUpCount <= 0) {
        return;
    }
    mHealthUpTimer -= mConstants.FrameStep;
    // The timer has to fall below zero, so a pass that lands exactly on it still waits for the
    // next one.
    if (mHealthUpTimer < 0.0) {
        // The remaining count gives both row and colour. For a count of 3, the rows are 2.75, 2.5
        // and 2.25 large letters below the centre, so each new line stands higher, and the colours
        // run special, `Color1`, special. This must be read before the count is lowered.
        ShowHealthUpText(mHealthUpCount * kHealthUpStagger * LargeLetterSize(mConstants),
                         mHealthUpCount % 2 == 1 ? mConstants.SpecialColor : mConstants.Color1);
        mStars.ActivateStar();
        --mHealthUpCount;
        mHealthUpTimer = kHealthUpInterval;
    }
}

// The cell is scaled by the letter size: at size 40, cell (-6, -3) becomes (-240, -120). Size and
// colour are set first because `AddLine` does not take them.
void LevelReview::AddReviewLine(std::string_view text, Vec2 cell, Color color, double duration,
                                std::string_view sound) {
    const double size = ReviewLetterSize(mConstants);
    mText.SetTextAttributes(size, color);
    mText.AddLine(text, cell.x * size, cell.y * size, duration);
    mAudio.PlaySound(sound);
}

// The cap keeps high counts to two digits, so 150 shows as 99. Only the upper end is limited.
void LevelReview::ShowCount(int count, double row, double duration) {
    AddReviewLine(std::to_string(std::min(count, kHighestCount)), {kValueColumn, row},
                  mConstants.Color2, duration, kStatSound);
}

void LevelReview::ShowHealthUpText(double yOffset, Color color) {
    constexpr std::string_view kText = "health.up!";
    const double size = LargeLetterSize(mConstants);
    // This needs a name: an unnamed temporary would end with its own statement and reset the zoom
    // before the line is added.
    const FlyIn flyIn(mText, kHealthUpStartZ, kHealthUpFadeOut);
    mText.SetTextAttributes(size, color);
    mText.AddLine(kText, CenteredX(kText, size), kHealthUpRow * size + yOffset, kHealthUpLifetime);
    mAudio.PlaySound("Zelkan/SFX/Health");
}

}  // namespace lumenfold
