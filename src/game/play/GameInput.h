#pragma once

#include <span>

#include "base/Vec2.h"

namespace lumenfold {

/// A point on the play field that the player steers. The first two inputs carry the sticks.
struct GameInput {
    /// World units. The position stays where it was when the input is released.
    double mX = 0.0;
    double mY = 0.0;
    /// The position before the last `Touch`.
    double mPrevX = 0.0;
    double mPrevY = 0.0;
    bool mTouched = false;
    /// `mTouched` as it was before the last `Reset`.
    bool mWasTouched = false;
    /// The input moved on this pass.
    bool mMoved = false;

    void Init() { *this = {}; }

    /// Releases the input.
    void Reset() {
        mWasTouched = mTouched;
        mTouched = false;
        mMoved = false;
    }

    void Touch(Vec2 position) {
        mPrevX = mX;
        mPrevY = mY;
        mX = position.x;
        mY = position.y;
        mTouched = true;
        mMoved = true;
    }

    bool IsTouched() const { return mTouched; }
    bool WasTouched() const { return mWasTouched; }
    /// True on the one pass on which the input was let go.
    bool IsReleased() const { return mWasTouched && !mTouched; }
    Vec2 Position() const { return {mX, mY}; }
};

/// All game inputs, two at least: [0] is stick 1 and [1] is stick 2.
using GameInputs = std::span<const GameInput>;

}  // namespace lumenfold
