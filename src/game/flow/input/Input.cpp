/*
 * Copies the pad's state into sticks and buttons and filters out the small deflections of a stick
 * at rest.
 */
#include "game/flow/input/Input.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "native/bridge/CVZel.h"

namespace lumenfold {
namespace {

/// A stick at rest is never quite at 0.
constexpr double kDeadZone = 0.1;

// Each axis is filtered by itself: (0.05, 0.6) becomes (0, 0.6) and is valid, as one axis out of
// the zone is enough.
Input::Stick ApplyDeadZone(Vec2 deflection) {
    const auto filter = [](double axis) { return std::abs(axis) < kDeadZone ? 0.0 : axis; };
    return {.x = filter(deflection.x),
            .y = filter(deflection.y),
            .bValid = std::abs(deflection.x) > kDeadZone || std::abs(deflection.y) > kDeadZone};
}

}  // namespace

void Input::Init() {
    Reset();
    ResetExcessiveMovement();
}

void Input::Reset() {
    // A cleared stick reads -1 on both axes with `bValid` false, so the axes mean nothing until
    // the next refresh.
    tSticks = {};
    tButtons = {};
}

void Input::RefreshStickInput() {
    const host::PadState pad = mZel.GetJoystickMembers();
    std::ranges::transform(pad.sticks, tSticks.begin(), ApplyDeadZone);
    tButtons = pad.buttons;
}

bool Input::CheckForExcessiveMovement() {
    if (std::ranges::any_of(tButtons, std::identity())) {
        return !mSwallowPress;
    }
    mSwallowPress = false;
    return false;
}

}  // namespace lumenfold
