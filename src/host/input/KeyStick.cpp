#include "host/input/KeyStick.h"

#include <algorithm>
#include <cmath>

#include "base/Math.h"

namespace lumenfold::host {
namespace {

/// Radians within which the direction held counts as straight across.
constexpr double kOppositeTolerance = 1e-6;

}  // namespace

Vec2 KeyStick::update(Vec2 held, double seconds) {
    if (held == Vec2{}) {
        mIsDeflected = false;
        return {};
    }
    if (!mIsDeflected) {
        mIsDeflected = true;
        mAngle = held.angle();
        mSpeed = 0.0;
    }
    glideToward(held.angle(), seconds);
    return Vec2::polar(mAngle);
}

void KeyStick::glideToward(double target, double seconds) {
    double remaining = std::remainder(target - mAngle, Math::twoPi);
    if (std::abs(remaining) > Math::pi - kOppositeTolerance) {
        // Either way is as short: keep the sense of the last glide.
        remaining = std::copysign(Math::pi, mSpeed);
    }
    const bool keepsGoing = remaining * mSpeed > 0.0;
    const double speed =
        keepsGoing ? std::min(std::abs(mSpeed) + kAcceleration * seconds, kTopSpeed) : kStartSpeed;
    if (speed * seconds >= std::abs(remaining)) {
        mAngle = target;
        mSpeed = std::copysign(0.0, mSpeed);
    } else {
        mSpeed = std::copysign(speed, remaining);
        mAngle += mSpeed * seconds;
    }
}

}  // namespace lumenfold::host
