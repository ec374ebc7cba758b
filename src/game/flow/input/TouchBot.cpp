#include "game/flow/input/TouchBot.h"

#include "base/Math.h"

namespace lumenfold {
namespace {

/// The share of the way to the target that one pass covers.
constexpr double kEasing = 0.05;

}  // namespace

bool TouchBot::Update(double seconds) {
    mTimer -= seconds;
    const bool isDue = mTimer <= 0.0;
    if (isDue) {
        mTimer = kSecondsPerTarget;
        mTarget = {Math::randomFloat(mRandom, -1.0, 1.0), Math::randomFloat(mRandom, -1.0, 1.0)};
    }
    mPoint = Math::lerp(mPoint, mTarget, kEasing);
    return isDue;
}

}  // namespace lumenfold
