/*
 * Draws the health as a bar that holds one unit per full width, with stars for the units already
 * filled. `Update` moves the shown value toward the rules' health at a limited rate and lets the
 * pulse fade, and `ShowBar` turns both into areas and colours. Stars and bar read the same shown
 * value, so they stay in step while it is still moving.
 */
#include "game/play/score/HealthBar.h"

#include <algorithm>
#include <cmath>

#include "base/Math.h"
#include "game/Constants.h"
#include "game/play/score/ScoreLayout.h"
#include "game/play/score/ScoreRules.h"
#include "game/scene/Stage.h"
#include "host/render/Canvas.h"

namespace lumenfold {
namespace {

constexpr int kStarSides = 32;
/// From the bar's corner to the middle of the first star, in star radii.
constexpr double kStarInset = 1.05;
/// A bar that is exactly full earns no star yet.
constexpr double kStarMargin = 0.001;

// Of a full pulse, each second.
constexpr double kLossPulseRate = 1.0;
constexpr double kGainPulseRate = 2.0;

}  // namespace

void HealthBar::Init(const host::Deck& unitSquare, Stage& stage) {
    mFullBackgroundProp.Init(unitSquare, stage.mUILayer);
    mHealthBarProp.Init(unitSquare, stage.mUILayer);
    for (native::ShapeProp& star : mHealthStarProps) {
        star.setDeck(&stage.mShapeDeck);
        star.SetNumSides(kStarSides);
        star.SetDrawMode(native::DrawMode::DrawModeStar);
        stage.mUILayer.insertProp(star);
    }
    HideStars();
    PositionHealthStars();
}

void HealthBar::CatchUp() {
    mHealthDraw = mRules.Health();
}

void HealthBar::PositionHealthStars() {
    const Rect bar = mLayout.HealthBar();
    const double radius = bar.height() / 2.0;
    // In a bar 20 high the radius is 10: the first star's middle is 10.5 from the corner and the
    // next is 20 further, so that neighbours just touch.
    Vec2 place{bar.x0 + kStarInset * radius, bar.y0 + kStarInset * radius};
    for (native::ShapeProp& star : mHealthStarProps) {
        star.SetRadii(radius / 2.0, radius);
        star.setLocation(place);
        place.x += 2.0 * radius;
    }
}

void HealthBar::UpdateHealthStars() {
    // A shown health of 2.5 gives two stars, and exactly 2.0 gives one, which matches the number
    // of full bars in `ShowBar`.
    const double count = std::floor(mHealthDraw - kStarMargin);
    for (int i = 0; i < mHealthStarCount; ++i) {
        mHealthStarProps[i].setVisible(i < count);
        mHealthStarProps[i].SetColor(mConstants.Color3.withAlpha(1.0));
    }
}

void HealthBar::HideStars() {
    for (native::ShapeProp& star : mHealthStarProps) {
        star.setVisible(false);
    }
}

void HealthBar::HideBar() {
    mFullBackgroundProp.setVisible(false);
    mHealthBarProp.setVisible(false);
}

void HealthBar::SetHealthFadeBad() {
    StartPulse(false, kLossPulseRate);
}

void HealthBar::SetHealthFadeGood() {
    // A running gain pulse starts again at full strength. Only a loss, which has no such
    // condition, can replace a pulse of the other kind.
    if (mHealthFadeGood || mHealthFade <= 0.0) {
        StartPulse(true, kGainPulseRate);
    }
}

void HealthBar::StartPulse(bool isGood, double rate) {
    mHealthFade = 1.0;
    mHealthFadeInc = rate;
    mHealthFadeGood = isGood;
}

void HealthBar::Update() {
    const double step = mConstants.FrameStep;
    mHealthDraw = Math::approach(mHealthDraw, mRules.Health(), mHealthDrawInc * step);
    mHealthFade = std::max(mHealthFade - mHealthFadeInc * step, 0.0);
    UpdateHealthStars();
}

void HealthBar::ShowBar() {
    Rect area = mLayout.HealthBar();
    // At 2.5 two bars are full and the front bar is half wide. At exactly 2.0 one is full and the
    // front bar spans the whole width. Without the lower limit, a health of 0 would give -1 here
    // and draw a full bar.
    const double fullBars = std::max(std::ceil(mHealthDraw) - 1.0, 0.0);
    mFullBackgroundProp.Show(area, mConstants.Color3);
    // This has to follow `Show`, which makes the quad visible in any case.
    mFullBackgroundProp.setVisible(fullBars > 0.0);

    const Color pulse = mHealthFadeGood ? mConstants.SpecialColor : mConstants.BadEffectColor;
    area.x1 = area.x0 + area.width() * (mHealthDraw - fullBars);
    mHealthBarProp.Show(area, Math::lerp(BaseColor(), pulse, mHealthFade));
}

void HealthBar::DrawOutline(host::Canvas& canvas) const {
    canvas.setPenColor(BaseColor().withAlpha(1.0));
    canvas.drawRect(mLayout.HealthBorder());
}

Color HealthBar::BaseColor() const {
    return mRules.IsScoreShowingWarning() ? mConstants.BadEffectColor : mConstants.Color2;
}

}  // namespace lumenfold
