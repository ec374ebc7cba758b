#pragma once

#include <algorithm>

namespace lumenfold {

/// `value` moved toward `target` by `step`, but not past it.
constexpr double Approach(double value, double target, double step) {
    return value < target ? std::min(value + step, target) : std::max(value - step, target);
}

}  // namespace lumenfold
