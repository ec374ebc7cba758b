#pragma once

#include <cstdint>

#include "base/Random.h"
#include "base/Vec2.h"

namespace lumenfold::playtest {

/// The error of one thumb: an angle that wanders between two bounds.
class Tremor {
public:
    Tremor(double bound, std::uint64_t seed) : mBound(bound), mRandom(seed) {}

    /// Where a stick really points, `step` seconds after the last call.
    Vec2 disturb(Vec2 stick, double step);

private:
    double mBound;
    Random mRandom;
    double mError = 0.0;
    double mHeading = 0.0;
};

}  // namespace lumenfold::playtest
