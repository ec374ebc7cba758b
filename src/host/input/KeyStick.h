#pragma once

#include "base/Vec2.h"

namespace lumenfold::host {

/// A stand-in stick steered by four keys. From rest it starts on the rim in the direction pressed.
/// It then glides along the rim toward the direction held, slowly at first and then faster, so that
/// a tap reaches any angle and letting go in a long glide is a flick.
class KeyStick {
public:
    /// Radians a second at the start of a glide: a tap of a tenth of a second turns about 12°.
    static constexpr double kStartSpeed = 1.2;
    /// Radians a second, per second.
    static constexpr double kAcceleration = 14.0;
    /// Radians a second.
    static constexpr double kTopSpeed = 7.0;

    /// `held` is the sum of the directions of the keys that are down, y downward. Returns the
    /// deflection: on the unit circle, or zero while no direction is held.
    Vec2 update(Vec2 held, double seconds);

private:
    void glideToward(double target, double seconds);

    bool mIsDeflected = false;
    double mAngle = 0.0;
    /// Signed: positive from +x toward +y.
    double mSpeed = 0.0;
};

}  // namespace lumenfold::host
