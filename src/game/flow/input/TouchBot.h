#pragma once

#include "base/Random.h"
#include "base/Vec2.h"

namespace lumenfold {

/// The debugging aid behind `TouchBotEnabled`: a stick that wanders from one random point to the
/// next.
class TouchBot {
public:
    explicit TouchBot(Random& random) : mRandom(random) {}

    /// Moves on by one pass, and answers whether a new target was drawn.
    bool Update(double seconds);
    Vec2 Deflection() const { return mPoint; }

private:
    static constexpr double kSecondsPerTarget = 2.0;

    Random& mRandom;
    double mTimer = kSecondsPerTarget;
    Vec2 mPoint{1.0, 1.0};
    Vec2 mTarget{1.0, 1.0};
};

}  // namespace lumenfold
