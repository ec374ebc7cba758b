#pragma once

#include "host/input/Keyboard.h"
#include "host/input/PadState.h"
#include "host/input/Pointer.h"
#include "host/input/TouchScreen.h"

namespace lumenfold::host {

/// The input devices as the application sees them. They are fed from outside between frames: by
/// `DesktopInput` from the system, or by a test.
struct InputDevices {
    PadState pad;
    Keyboard keyboard;
    Pointer pointer;
    TouchScreen touchScreen;
};

}  // namespace lumenfold::host
