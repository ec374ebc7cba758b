#include "game/play/ring/RingClock.h"

#include <algorithm>

#include "base/Math.h"
#include "game/Constants.h"
#include "game/scene/Stage.h"

namespace lumenfold {
namespace {

constexpr double kTop = -Math::halfPi;
/// Above this the circle is closed, so that a pattern that waits shows no sliver of a gap.
constexpr double kNearlyFull = 0.98;
// The clock turns to the colour of danger between these shares of time left.
constexpr double kCalmRatio = 0.5;
constexpr double kUrgentRatio = 0.25;

}  // namespace

void RingClock::Init(Stage& stage, int sides) {
    mTimerProp.setDeck(&stage.mShapeDeck);
    mTimerProp.SetNumSides(sides);
    mTimerProp.SetDrawMode(native::DrawMode::DrawModeArc);
    Empty();
    SetVisible(false);
    stage.mGameLayer.insertProp(mTimerProp);
}

void RingClock::UpdateTimer(double ratio, PatternState state) {
    mTimerRatio = ratio > kNearlyFull ? 1.0 : std::max(ratio, 0.0);
    mTimerState = state;
    mTimerProp.SetArcRadians(kTop, kTop + Math::twoPi * mTimerRatio);
}

void RingClock::Empty() {
    mTimerProp.SetArcRadians(kTop, kTop);
}

void RingClock::UpdateColor() {
    Color color = mConstants.BadEffectColor;
    if (mTimerState == PatternStateStandard) {
        const double calm = (mTimerRatio - kUrgentRatio) / (kCalmRatio - kUrgentRatio);
        color = Math::lerp(color, mConstants.Color1, Math::pinPct(calm));
    } else if (mTimerState == PatternStateFanfare) {
        color = mConstants.SpecialColor;
    }
    mTimerProp.SetColor(color.withAlpha(1.0));
}

}  // namespace lumenfold
