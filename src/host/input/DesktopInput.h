#pragma once

#include <array>
#include <memory>

#include "base/Log.h"
#include "host/input/InputDevices.h"
#include "host/input/KeyStick.h"

union SDL_Event;

namespace lumenfold::host {

class Pads;

/// Feeds the input devices from the system's events. The pad of the game is whichever real pads
/// are plugged in, together with the keys that stand in for one.
class DesktopInput {
public:
    /// What the user asked of the application itself.
    struct Requests {
        bool back = false;
        /// The window was closed, or SIGINT or SIGTERM arrived.
        bool quit = false;
    };

    DesktopInput(InputDevices& devices, Log& log);
    ~DesktopInput();

    /// Takes the events that have arrived. Call it once a frame, `seconds` after the last.
    Requests poll(double seconds);

private:
    void handleKey(const SDL_Event& event, Requests& requests);
    void handlePointer(const SDL_Event& event);
    void handleTouch(const SDL_Event& event);
    void addKeysToPad(double seconds);

    InputDevices& mDevices;
    std::unique_ptr<Pads> mPads;
    std::array<KeyStick, 2> mKeySticks;
};

}  // namespace lumenfold::host
