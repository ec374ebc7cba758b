#pragma once

#include <array>

#include "game/play/GameButton.h"

namespace lumenfold {

namespace native {
class CVZel;
}

/// The controller, read once a pass, with the sticks' dead zone applied.
class Input {
public:
    struct Stick {
        /// From -1 to 1: x to the right, y downward.
        double x = -1.0;
        double y = -1.0;
        /// Out of its dead zone.
        bool bValid = false;
    };

    explicit Input(const native::CVZel& zel) : mZel(zel) {}

    void Init();
    /// Forgets the sticks and buttons until they are read again.
    void Reset();
    void RefreshStickInput();

    /// `number` is 1 or 2.
    const Stick& GetStick(int number) const { return tSticks.at(number - 1); }
    bool IsHeld(std::size_t button) const { return tButtons.at(button); }

    /// Whether any button is held, unless that press is being swallowed.
    bool CheckForExcessiveMovement();
    /// Stops swallowing a press.
    void ResetExcessiveMovement() { mSwallowPress = false; }

private:
    const native::CVZel& mZel;
    std::array<Stick, 2> tSticks;
    std::array<bool, kNumGameButtons> tButtons{};
    bool mSwallowPress = false;
};

}  // namespace lumenfold
