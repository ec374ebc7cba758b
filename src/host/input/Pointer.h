#pragma once

#include <bitset>
#include <cstddef>
#include <functional>

#include "base/Vec2.h"

namespace lumenfold::host {

/// A notch of the wheel is a press and a release of its button.
enum class MouseButton { Left, Right, Middle, ScrollUp, ScrollDown };

/// The mouse: where it points and which buttons are down, fed between frames.
class Pointer {
public:
    /// In pixels from the top left corner of the window.
    Vec2 position() const { return mPosition; }
    bool isDown(MouseButton button) const { return mDown[static_cast<std::size_t>(button)]; }

    /// For whoever feeds the pointer.
    void reportMove(Vec2 position);
    void reportButton(MouseButton button, bool down);

    /// False on a device that has only a touch screen.
    bool isPresent = true;
    std::function<void(Vec2 position)> onMove;
    std::function<void(MouseButton button, bool down)> onButton;

private:
    Vec2 mPosition;
    std::bitset<5> mDown;
};

}  // namespace lumenfold::host
