#pragma once

#include <array>
#include <cstddef>

#include "base/Vec2.h"

namespace lumenfold::host {

enum class PadButton { O, U, Y, A };

/// The controller, or what stands in for it. All at rest when there is none.
struct PadState {
    /// From -1 to 1: x to the right, y downward.
    std::array<Vec2, 2> sticks{};
    /// In the order of `PadButton`; true while held.
    std::array<bool, 4> buttons{};

    bool& button(PadButton which) { return buttons.at(static_cast<std::size_t>(which)); }
    bool button(PadButton which) const { return buttons.at(static_cast<std::size_t>(which)); }
};

}  // namespace lumenfold::host
