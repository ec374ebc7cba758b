/*
 * Keeps two rows of three glyphs, one on each side, in step with the multiplier of the score
 * rules. `SetFramesForMultiplier` sets the text, while `Update` works out colour, pop depth and
 * placement anew. `ShowRaise` fills the flash and the depth that `Update` then drains. `ShowLoss`
 * only spawns bursts, because the colour of a loss follows the rules' own timer.
 */
#include "game/play/score/MultiplierDisplay.h"

#include <algorithm>

#include <fmt/core.h>

#include "base/Math.h"
#include "game/Constants.h"
#include "game/play/Bursts.h"
#include "game/play/score/ScoreRules.h"

namespace lumenfold {
namespace {

constexpr int kRow = ScoreLayout::mScoreDigits;
constexpr std::size_t kSign = 0;
constexpr std::size_t kFirstDigit = 1;
constexpr std::size_t kNumGlyphs = 3;

/// The depth to which a raise pops the digits.
constexpr double kPopDepth = 50.0;
/// The digits have their base size up to the first of these multipliers, and grow until the second.
constexpr int kLastUngrown = 2;
constexpr double kFullyGrown = 16.0;
constexpr double kMaxGrowth = 0.9;
constexpr Color kLossTint{1.0, 0.0, 0.0, 1.0};

}  // namespace

void MultiplierDisplay::Init(const ZelFont& font, host::Layer& layer) {
    for (BlockWord& row : mMultiplierProps) {
        row.Init(font, layer, "x..");
    }
    Hide();
    Place();
}

void MultiplierDisplay::Place() {
    const double growth = Growth();
    for (std::size_t i = 0; i < mMultiplierProps.size(); ++i) {
        const double side = ScoreLayout::kSides[i];
        BlockWord& row = mMultiplierProps[i];
        row[kSign].setScale(mLayout.DigitScale(side));
        row[kSign].setLocation(mLayout.DigitPosition(side, 0.0, kRow));

        // Grown digits stay centred on the row, and popped ones move inward and upward.
        const Vec2 shift{-side * mMultiplierPropZ,
                         ((growth - 1.0) * mLayout.DigitWidth() - mMultiplierPropZ) / 2.0};
        for (std::size_t glyph = kFirstDigit; glyph < kNumGlyphs; ++glyph) {
            // The second digit is one grown width past the first: at a growth of 1.45 they stand 1
            // and 2.45 places in from the sign.
            const double inward = 1.0 + growth * static_cast<double>(glyph - kFirstDigit);
            row[glyph].setScale(mLayout.DigitScale(side) * growth);
            row[glyph].setLocation(mLayout.DigitPosition(side, inward, kRow) + shift,
                                   mMultiplierPropZ);
        }
    }
}

double MultiplierDisplay::Growth() const {
    const int multiplier = mRules.Multiplier();
    // A multiplier of 3 gives about 1.17, 8 gives 1.45, and 16 or more gives 1.9. The divisor is a
    // double, so the share is not cut to a whole number.
    return multiplier <= kLastUngrown ? 1.0
                                      : 1.0 + kMaxGrowth * std::min(multiplier / kFullyGrown, 1.0);
}

void MultiplierDisplay::SetFramesForMultiplier() {
    const int multiplier = mRules.Multiplier();
    // Aligned left and filled with a dot, 7 becomes "x7." and 12 becomes "x12". `Place` can thus
    // index three glyphs whatever the multiplier.
    const std::string text = fmt::format("x{:.<2}", multiplier);
    for (BlockWord& row : mMultiplierProps) {
        row.SetText(text);
        row.SetVisible(multiplier > 1);
        // Hides the filler dot below 10. It has to come after the row's `SetVisible`, which would
        // show the dot again.
        row[kNumGlyphs - 1].setVisible(multiplier >= 10);
    }
}

void MultiplierDisplay::Hide() {
    for (BlockWord& row : mMultiplierProps) {
        row.SetVisible(false);
    }
}

void MultiplierDisplay::ShowRaise() {
    mMultiplierFade = 1.0;
    mMultiplierPropZ = kPopDepth;
    SpawnOnBothSides(Bursts::kMultiplierRaise, mMultiplierColor);
}

void MultiplierDisplay::ShowLoss() {
    SpawnOnBothSides(Bursts::kMultiplierLoss, kLossTint);
}

void MultiplierDisplay::SpawnOnBothSides(const Burst& burst, Color tint) {
    const Vec3 halfUp{0.0, -mLayout.DigitWidth() / 2.0, 0.0};
    for (const BlockWord& row : mMultiplierProps) {
        // The location is the one that the last `Place` left, so the burst of a raise starts
        // before the digits have popped.
        SpawnBurst(mEffects, burst, row[kFirstDigit].location() + halfUp, tint);
    }
}

void MultiplierDisplay::Update() {
    const double step = mConstants.FrameStep;
    mMultiplierFade = std::max(mMultiplierFade - mMultiplierFadeInc * step, 0.0);
    // A loss takes precedence over the flash of a raise. Its timer is the blend share: at 1 the
    // digits have the full effect colour, at 0 they merge with the background.
    const Color color =
        mRules.IsLosingMultiplier()
            ? Math::lerp(mConstants.BGColor, mConstants.BadEffectColor,
                         mRules.MultiplierLostTimer())
            : Math::lerp(mConstants.Color3, mConstants.SpecialColor, mMultiplierFade);
    for (BlockWord& row : mMultiplierProps) {
        row.SetColor(color.withAlpha(1.0));
    }
    mMultiplierPropZ = std::max(mMultiplierPropZ - mMultiplierPropZSpeed * step, 0.0);
    // Comes last so that it uses the new depth, and it picks up a changed growth as well.
    Place();
}

}  // namespace lumenfold
