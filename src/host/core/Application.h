#pragma once

#include <functional>

namespace lumenfold::host {

/// What the system tells the application. The host calls these listeners on the script thread,
/// while no task is running.
struct Application {
    /// In every frame, after the tasks have had their turns and before the frame is drawn.
    std::function<void(double seconds)> onFrame;
    /// Answers whether the press was handled. If not, the application is closed.
    std::function<bool()> onBackButton;
    std::function<void()> onSessionStart;
    std::function<void()> onSessionEnd;
    std::function<void()> onFinalize;
};

}  // namespace lumenfold::host
