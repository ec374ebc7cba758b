#pragma once

#include <array>
#include <memory>
#include <vector>

#include <SDL.h>

#include "base/Log.h"
#include "host/input/InputDevices.h"

namespace lumenfold::host {

/// The game controllers that are plugged in, read as one.
class Pads {
public:
    explicit Pads(Log& log);
    Pads(const Pads&) = delete;
    Pads& operator=(const Pads&) = delete;
    ~Pads();

    /// Follows plugging and presses, and answers whether the event is a press of a back button.
    bool handle(const SDL_Event& event);

    /// A button that went down since the last reading counts as held, so no tap is lost.
    PadState read();

private:
    using Controller = std::unique_ptr<SDL_GameController, void (*)(SDL_GameController*)>;

    Log& mLog;
    bool mIsAvailable = false;
    std::vector<Controller> mControllers;
    std::array<bool, 4> mTapped{};
};

}  // namespace lumenfold::host
