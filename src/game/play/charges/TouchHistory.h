#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>

#include "base/Vec2.h"

namespace lumenfold {

/// The last few points of an input, one for each pass, from which a flick is told.
class TouchHistory {
public:
    static constexpr std::size_t mNumTouchPositions = 5;

    void Record(Vec2 point) {
        std::shift_right(mTouchPositions.begin(), mTouchPositions.end(), 1);
        mTouchPositions.front() = point;
        mNumUsed = std::min(mNumUsed + 1, mNumTouchPositions);
    }

    void Clear() { mNumUsed = 0; }

    Vec2 Newest() const { return mTouchPositions.front(); }

    /// The movement of an average pass. It takes three points to tell.
    std::optional<Vec2> AverageMovement() const {
        if (mNumUsed < 3) {
            return std::nullopt;
        }
        const std::size_t steps = mNumUsed - 1;
        return (Newest() - mTouchPositions[steps]) / static_cast<double>(steps);
    }

private:
    /// The newest first.
    std::array<Vec2, mNumTouchPositions> mTouchPositions{};
    std::size_t mNumUsed = 0;
};

}  // namespace lumenfold
