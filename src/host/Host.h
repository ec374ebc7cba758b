#pragma once

#include <functional>

#include "host/core/Core.h"
#include "host/input/InputDevices.h"
#include "host/render/Device.h"

namespace lumenfold::host {

/// The platform of one program: core, input and graphics, and the order of a frame. The clock, the
/// display and whatever feeds the input are handed in, so the same program runs in a window in real
/// time or unseen on a virtual clock.
struct Host {
    Host(Clock& clock, Display& display, Core::Settings settings);

    /// One frame, `seconds` after the last: the resize listener, the results of background work,
    /// the tasks, the application's frame listener and the drawing.
    void runFrame(double seconds);

    /// Tells the application, and asks the frame loop to quit if it does not handle the press.
    void pressBack();

    /// Runs frames on the system's input until the user or the application quits. `beforeFrame`
    /// is for what else the program must poll.
    void runOnDesktop(const std::function<void()>& beforeFrame);

    Core core;
    InputDevices input;
    Device device;
};

}  // namespace lumenfold::host
