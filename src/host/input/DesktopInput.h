#pragma once

#include <array>
#include <memory>
#include <optional>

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
    /// The press that the characters which come next were typed by.
    struct Typist {
        /// Absent for a key that the keyboard does not know, or when no key was pressed.
        std::optional<Key> key;
        bool isRepeat = false;
    };

    void handleKey(const SDL_Event& event, Requests& requests);
    void handleText(const SDL_Event& event);
    void handlePointer(const SDL_Event& event);
    void handleTouch(const SDL_Event& event);
    void addKeysToPad(double seconds);

    InputDevices& mDevices;
    std::unique_ptr<Pads> mPads;
    std::array<KeyStick, 2> mKeySticks;
    Typist mTypist;
};

}  // namespace lumenfold::host
