/*
 * Shows remaining time as a sprite with a bar on either side. `UpdateClock` works out the share,
 * the alpha and the colour, and `Draw` paints the bars from those stored values, so both parts
 * fade and redden together. `PositionClock` sets the size that the bars are measured in.
 */
#include "game/screens/ui/PatternClock.h"

#include "base/Math.h"
#include "game/screens/common/LetterSizes.h"
#include "game/screens/common/Lettering.h"
#include "host/render/Canvas.h"

namespace lumenfold {
namespace {

constexpr std::string_view kFrame = "clock";
/// Of the large letters' scale.
constexpr double kClockScale = 0.5;
/// Alpha a second.
constexpr double kClockAlphaScalar = 2.0;
/// While all of the time is left; it is opaque when none is.
constexpr double kRestingAlpha = 0.5;

// In sizes of the clock.
constexpr double kHeightAboveEdge = 3.0;
constexpr double kFullBarLength = 7.5;
constexpr double kFullBarHalfThickness = 0.125;
constexpr double kSpentBarHalfThickness = 0.5;

}  // namespace

void PatternClock::Init(const MiscSheet& sheet) {
    // The frame's size must be known before `PositionClock` scales it.
    mFrameSize = FrameSize(sheet, kFrame);
    CreateSprite(mClockProp, sheet, kFrame, mStage.mUILayer);
    PositionClock();
}

void PatternClock::PositionClock() {
    const double scale = LargeImageScale(mConstants) * kClockScale;
    mClockSize = mFrameSize * scale;
    SetUprightScale(mClockProp, scale);
    // The location is the picture's lower left corner, so half the width to the left centres it.
    mClockProp.setLocation(-0.5 * mClockSize.x,
                           mConstants.ValidDrawHalfHeight - kHeightAboveEdge * mClockSize.y,
                           kScreenPropZ);
}

// The desired alpha drops to 0 too, so the clock stays transparent until `SetClockAlphaDesired`
// raises it.
void PatternClock::Reset(bool isEnabled) {
    mClockAlpha = 0.0;
    mClockAlphaDesired = 0.0;
    mClockProp.setColor(kTransparent);
    mClockProp.setVisible(isEnabled);
}

void PatternClock::UpdateClock(double timerRatio) {
    mClockPercent = timerRatio;
    // Between two patterns there is no time left, and no cause for alarm.
    const double calm = timerRatio > 0.0 ? timerRatio : 1.0;
    // At 2 a second, a full fade takes half a second.
    mClockAlpha =
        Math::approach(mClockAlpha, mClockAlphaDesired, kClockAlphaScalar * mConstants.FrameStep);
    // With a fifth of the time left, `calm` is 0.2, the colour is mostly `BadEffectColor`, and the
    // faded alpha is multiplied by 0.9.
    mClockColor = Math::lerp(mConstants.BadEffectColor, mConstants.Color1, calm)
                      .withAlpha(mClockAlpha * Math::lerp(1.0, kRestingAlpha, calm));
    mClockProp.setColor(mClockColor);
}

void PatternClock::Draw(host::Canvas& canvas) const {
    if (mClockAlpha <= 0.0) {
        return;
    }
    // The bars start at the picture's edges. For a clock 40 units wide and high with half the time
    // left, they run from 20 to 20 + 0.5 * 7.5 * 40 = 170, and the half thickness is 40 * 0.3125 =
    // 12.5.
    const double inner = 0.5 * mClockSize.x;
    const double outer = inner + mClockPercent * kFullBarLength * mClockSize.x;
    const double middle = mClockProp.location().y - 0.5 * mClockSize.y;
    const double halfThickness =
        mClockSize.y * Math::lerp(kSpentBarHalfThickness, kFullBarHalfThickness, mClockPercent);

    canvas.setPenColor(mClockColor);
    canvas.fillRect({-outer, middle - halfThickness, -inner, middle + halfThickness});
    canvas.fillRect({inner, middle - halfThickness, outer, middle + halfThickness});
}

}  // namespace lumenfold
