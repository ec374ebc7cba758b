/*
 * Stores the mouse's position and buttons and calls the listeners on real changes only, after
 * storing, so that they can query the new state.
 */
#include "host/input/Pointer.h"

namespace lumenfold::host {

void Pointer::reportMove(Vec2 position) {
    if (position == mPosition) {
        return;
    }
    mPosition = position;
    if (onMove) {
        onMove(position);
    }
}

void Pointer::reportButton(MouseButton button, bool down) {
    if (isDown(button) == down) {
        return;
    }
    mDown[static_cast<std::size_t>(button)] = down;
    if (onButton) {
        onButton(button, down);
    }
}

}  // namespace lumenfold::host
