#pragma once

#include <algorithm>

#include "base/Vec2.h"

namespace lumenfold {

/// The say that one game input has in the camera's tilt. It fades in while the input is touched and
/// out when it is not, so that the camera never jumps.
struct CameraTiltInput {
    /// Weight a second: half a second from none to all.
    static constexpr double mActiveSpeed = 2.0;

    Vec2 mPosition;
    double mActiveAmount = 0.0;

    void Update(Vec2 position, double seconds) {
        mPosition = position;
        mActiveAmount = std::min(mActiveAmount + mActiveSpeed * seconds, 1.0);
    }

    void NoInput(double seconds) {
        mActiveAmount = std::max(mActiveAmount - mActiveSpeed * seconds, 0.0);
    }
};

}  // namespace lumenfold
