#pragma once

#include <cstddef>
#include <span>

namespace lumenfold {

/// One button of the controller, on this pass and on the one before.
struct GameButton {
    bool mActive = false;
    bool mWasActive = false;

    void Init() { *this = {}; }

    /// Begins a new pass, on which the button is up until `mActive` is set again.
    void Reset() {
        mWasActive = mActive;
        mActive = false;
    }

    /// True on the one pass on which the button was let go.
    bool IsReleased() const { return mWasActive && !mActive; }
};

/// The places of the buttons in `GameButtons`.
inline constexpr std::size_t kButtonO = 0;
inline constexpr std::size_t kButtonU = 1;
inline constexpr std::size_t kButtonY = 2;
inline constexpr std::size_t kButtonA = 3;
inline constexpr std::size_t kNumGameButtons = 4;

using GameButtons = std::span<const GameButton, kNumGameButtons>;

}  // namespace lumenfold
