#pragma once

#include "game/screens/common/ScreenSprite.h"

namespace lumenfold {

struct Constants;
struct Stage;

/// The pattern's time while the ring is turned away: a clock between two bars, which shrink,
/// thicken and redden as it runs out.
class PatternClock {
public:
    PatternClock(const Constants& constants, Stage& stage) : mConstants(constants), mStage(stage) {}

    void Init(const MiscSheet& sheet);
    /// Sizes and places the picture.
    void PositionClock();
    /// Makes the clock transparent at once. While it is enabled, it shows as it fades in.
    void Reset(bool isEnabled);
    void SetClockAlphaDesired(double alpha) { mClockAlphaDesired = alpha; }
    /// `timerRatio` is the share of the pattern's time that is left.
    void UpdateClock(double timerRatio);
    /// Draws the bars.
    void Draw(host::Canvas& canvas) const;

private:
    const Constants& mConstants;
    Stage& mStage;
    host::Prop mClockProp;
    Vec2 mFrameSize;
    /// In world units.
    Vec2 mClockSize;
    double mClockAlpha = 0.0;
    double mClockAlphaDesired = 0.0;
    Color mClockColor = kTransparent;
    double mClockPercent = 0.0;
};

}  // namespace lumenfold
