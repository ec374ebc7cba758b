#pragma once

#include "game/PlayKinds.h"
#include "native/shapes/ShapeProp.h"

namespace lumenfold {

struct Constants;
struct Stage;

/// The arc just inside the ring that shows the time left in the pattern. It starts at the top and
/// shrinks back toward it.
class RingClock {
public:
    explicit RingClock(const Constants& constants) : mConstants(constants) {}

    /// Hidden and empty.
    void Init(Stage& stage, int sides);

    /// `ratio` is the share of the time that is left.
    void UpdateTimer(double ratio, PatternState state);
    /// Empties the arc until the next `UpdateTimer`.
    void Empty();
    /// Takes the colour that belongs to the state and the time left.
    void UpdateColor();

    void SetRadii(double inner, double outer) { mTimerProp.SetRadii(inner, outer); }
    void SetRotation(Vec3 degrees) { mTimerProp.SetRotation(degrees); }
    void SetVisible(bool visible) { mTimerProp.setVisible(visible); }

    double Ratio() const { return mTimerRatio; }
    const native::ShapeProp& Prop() const { return mTimerProp; }

private:
    const Constants& mConstants;
    native::ShapeProp mTimerProp;
    double mTimerRatio = 0.0;
    PatternState mTimerState = PatternStateStandard;
};

}  // namespace lumenfold
