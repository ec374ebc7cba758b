#pragma once

#include <array>

#include "game/play/score/QuadProp.h"
#include "native/shapes/ShapeProp.h"

namespace lumenfold {

struct Constants;
class ScoreLayout;
class ScoreRules;
struct Stage;

/// The health, as a bar in an outline. Beyond one full bar it starts again over a background, with
/// a star for each bar that is full. The bar follows the health slowly and pulses when it changes.
class HealthBar {
public:
    static constexpr int mHealthStarCount = 6;

    HealthBar(const Constants& constants, const ScoreLayout& layout, const ScoreRules& rules)
        : mConstants(constants), mLayout(layout), mRules(rules) {}

    void Init(const host::Deck& unitSquare, Stage& stage);
    /// Shows the health as it is, without the slow approach.
    void CatchUp();
    /// Follows the layout's size and slide.
    void PositionHealthStars();
    void UpdateHealthStars();
    void HideStars();
    void HideBar();

    void SetHealthFadeBad();
    /// A pulse of loss that is still running goes on instead.
    void SetHealthFadeGood();

    void Update();
    /// Sets the props of the bar and its background.
    void ShowBar();
    /// With the pen as wide as it is.
    void DrawOutline(host::Canvas& canvas) const;

    const host::Prop& Bar() const { return mHealthBarProp; }
    const host::Prop& Background() const { return mFullBackgroundProp; }
    const std::array<native::ShapeProp, mHealthStarCount>& Stars() const {
        return mHealthStarProps;
    }

private:
    /// The health that the bar gains or loses in a second.
    static constexpr double mHealthDrawInc = 0.25;

    Color BaseColor() const;
    void StartPulse(bool isGood, double rate);

    const Constants& mConstants;
    const ScoreLayout& mLayout;
    const ScoreRules& mRules;

    QuadProp mFullBackgroundProp;
    QuadProp mHealthBarProp;
    std::array<native::ShapeProp, mHealthStarCount> mHealthStarProps;

    /// The health shown.
    double mHealthDraw = 1.0;
    /// The pulse: its strength from 1 down to 0, its fall in a second, and whether it is a gain.
    double mHealthFade = 0.0;
    double mHealthFadeInc = 8.0;
    bool mHealthFadeGood = true;
};

}  // namespace lumenfold
