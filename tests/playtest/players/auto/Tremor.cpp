#include "playtest/players/auto/Tremor.h"

#include "base/Math.h"

namespace lumenfold::playtest {
namespace {

/// The seconds in which the error drifts from none to its bound.
constexpr double kDriftTime = 0.3;

}  // namespace

Vec2 Tremor::disturb(Vec2 stick, double step) {
    if (mError == mHeading) {
        mHeading = Math::randomFloat(mRandom, -mBound, mBound);
    }
    mError = Math::approach(mError, mHeading, mBound * step / kDriftTime);
    return Vec2::polar(stick.angle() + mError, Math::length(stick));
}

}  // namespace lumenfold::playtest
