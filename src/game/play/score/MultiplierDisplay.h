#pragma once

#include <array>

#include "game/play/score/ScoreLayout.h"
#include "game/scene/BlockWord.h"

namespace lumenfold {

struct Burst;
class ScoreRules;
class ZelEffects;

/// The multiplier under each score column: the sign "x" and up to two digits, which grow with it.
/// They pop and flash when it rises, and flare red and fade when it is lost.
class MultiplierDisplay {
public:
    MultiplierDisplay(const Constants& constants, const ScoreLayout& layout,
                      const ScoreRules& rules, ZelEffects& effects)
        : mConstants(constants), mLayout(layout), mRules(rules), mEffects(effects) {}

    void Init(const ZelFont& font, host::Layer& layer);
    /// Follows the layout's size and slide.
    void Place();
    /// Shows the glyphs that the multiplier needs, which at 1 are none.
    void SetFramesForMultiplier();
    void Hide();
    /// The tint of the bursts of a raise.
    void SetMultiplierColor(Color color) { mMultiplierColor = color; }

    void ShowRaise();
    void ShowLoss();
    void Update();

    /// The left one and the right one.
    const std::array<BlockWord, 2>& Rows() const { return mMultiplierProps; }

private:
    /// World units a second.
    static constexpr double mMultiplierPropZSpeed = 100.0;
    /// Of a full flash, each second.
    static constexpr double mMultiplierFadeInc = 2.0;

    /// The size of the digits, in score digits.
    double Growth() const;
    void SpawnOnBothSides(const Burst& burst, Color tint);

    const Constants& mConstants;
    const ScoreLayout& mLayout;
    const ScoreRules& mRules;
    ZelEffects& mEffects;

    std::array<BlockWord, 2> mMultiplierProps;
    /// How far the digits have popped toward the viewer.
    double mMultiplierPropZ = 0.0;
    /// The flash of a raise, from 1 down to 0.
    double mMultiplierFade = 0.0;
    Color mMultiplierColor = kWhite;
};

}  // namespace lumenfold
