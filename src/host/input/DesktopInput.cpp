/*
 * Drains the SDL event queue once a frame and turns it into reports to the keyboard, pointer and
 * touch screen. Each event is offered to every handler, and a handler ignores the types that are
 * not its own. The pad is built last, from the real controllers and then from the keys, so it sees
 * the key state that this frame's events left. A key press and the text it types arrive as
 * separate events, and mTypist links the two.
 */
#include "host/input/DesktopInput.h"

#include <optional>
#include <stdexcept>
#include <utility>

#include <SDL.h>

#include "host/input/Pads.h"

namespace lumenfold::host {
namespace {

struct StickKeys {
    Key up;
    Key left;
    Key down;
    Key right;
};

// The index of an entry is that of the pad stick it moves: the letters drive stick 0, the arrows
// stick 1. mKeySticks and PadState::sticks need an element for each entry.
constexpr std::array kStickKeys{
    StickKeys{.up = 'e', .left = 's', .down = 'd', .right = 'f'},
    StickKeys{.up = keys::kUp, .left = keys::kLeft, .down = keys::kDown, .right = keys::kRight},
};

struct ButtonKey {
    Key key;
    PadButton button;
};

constexpr std::array kButtonKeys{
    ButtonKey{'o', PadButton::O}, ButtonKey{keys::kEnter, PadButton::O},
    ButtonKey{'u', PadButton::U}, ButtonKey{'y', PadButton::Y},
    ButtonKey{'a', PadButton::A},
};

struct NamedKey {
    SDL_Keycode code;
    Key key;
};

// SDL gives these keys codes outside the ASCII range, so toKey() looks them up here first.
constexpr std::array kNamedKeys{
    NamedKey{SDLK_LSHIFT, keys::kShift},   NamedKey{SDLK_RSHIFT, keys::kShift},
    NamedKey{SDLK_LCTRL, keys::kControl},  NamedKey{SDLK_RCTRL, keys::kControl},
    NamedKey{SDLK_LALT, keys::kAlt},       NamedKey{SDLK_RALT, keys::kAlt},
    NamedKey{SDLK_LEFT, keys::kLeft},      NamedKey{SDLK_RIGHT, keys::kRight},
    NamedKey{SDLK_UP, keys::kUp},          NamedKey{SDLK_DOWN, keys::kDown},
    NamedKey{SDLK_KP_ENTER, keys::kEnter},
};

std::optional<Key> toKey(SDL_Keycode code) {
    for (const NamedKey& named : kNamedKeys) {
        if (named.code == code) {
            return named.key;
        }
    }
    // Printable keys and control keys such as Enter have their ASCII code in SDL, which is also
    // their Key. Zero, SDL's unknown key, and anything above 127 yield nothing.
    return code > 0 && code <= keys::kDelete ? std::optional(code) : std::nullopt;
}

std::optional<MouseButton> toMouseButton(int button) {
    switch (button) {
        case SDL_BUTTON_LEFT:
            return MouseButton::Left;
        case SDL_BUTTON_RIGHT:
            return MouseButton::Right;
        case SDL_BUTTON_MIDDLE:
            return MouseButton::Middle;
        default:
            return std::nullopt;
    }
}

/// A fraction of the window's width and height, in pixels.
Vec2 toPixels(Uint32 windowId, Vec2 fraction) {
    int width = 0;
    int height = 0;
    // A window that no longer exists leaves the size at 0, which yields the position (0, 0).
    if (SDL_Window* window = SDL_GetWindowFromID(windowId)) {
        SDL_GL_GetDrawableSize(window, &width, &height);
    }
    return {fraction.x * width, fraction.y * height};
}

/// On a dense display a window has more pixels than the points in which the mouse is reported.
Vec2 pointsToPixels(Uint32 windowId, int x, int y) {
    const Vec2 points{static_cast<double>(x), static_cast<double>(y)};
    int width = 0;
    if (SDL_Window* window = SDL_GetWindowFromID(windowId)) {
        SDL_GetWindowSize(window, &width, nullptr);
    }
    // The scale comes from the width alone: 800 points across 1600 pixels turn (100, 50) into
    // (200, 100). Without a known width the points pass unchanged.
    return width > 0 ? points * (toPixels(windowId, {1.0, 1.0}).x / width) : points;
}

}  // namespace

DesktopInput::DesktopInput(InputDevices& devices, Log& log) : mDevices(devices) {
    // This also turns SIGINT and SIGTERM into quit events.
    if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0) {
        throw std::runtime_error(SDL_GetError());
    }
    // The characters that keys type come as text, after their presses.
    SDL_StartTextInput();
    mPads = std::make_unique<Pads>(log);
}

DesktopInput::~DesktopInput() {
    // The pads close their controllers and leave their own subsystem first, while the event
    // subsystem is still up.
    mPads.reset();
    SDL_StopTextInput();
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

DesktopInput::Requests DesktopInput::poll(double seconds) {
    Requests requests;
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        requests.quit = requests.quit || event.type == SDL_QUIT;
        // handle() stands first so that it runs for each event; the other way round, a back
        // request already made would skip it and lose pad presses and plugging.
        requests.back = mPads->handle(event) || requests.back;
        handleKey(event, requests);
        handleText(event);
        handlePointer(event);
        handleTouch(event);
    }
    // Overwrites the whole pad state, so the keys must be added after it.
    mDevices.pad = mPads->read();
    addKeysToPad(seconds);
    return requests;
}

void DesktopInput::handleKey(const SDL_Event& event, Requests& requests) {
    if (event.type != SDL_KEYDOWN && event.type != SDL_KEYUP) {
        return;
    }
    const bool down = event.type == SDL_KEYDOWN;
    const auto key = toKey(event.key.keysym.sym);
    if (down) {
        // Set before unknown keys are turned away, so that text from such a key is not credited to
        // an earlier press.
        mTypist = event.key.repeat != 0 ? Typist{.isRepeat = true} : Typist{.key = key};
    }
    if (!key || event.key.repeat != 0) {
        return;
    }
    requests.back = requests.back || (down && key == keys::kEscape);
    mDevices.keyboard.report(*key, down);
}

void DesktopInput::handleText(const SDL_Event& event) {
    if (event.type != SDL_TEXTINPUT) {
        return;
    }
    // What a held key types again is no press of its own.
    const Typist typist = std::exchange(mTypist, {});
    if (typist.isRepeat) {
        return;
    }
    // Text comes in UTF-8; the bytes of a character beyond ASCII are no characters of their own.
    for (const char* character = event.text.text; *character != '\0'; ++character) {
        if (static_cast<unsigned char>(*character) < 0x80) {
            mDevices.keyboard.reportTyped(typist.key, *character);
        }
    }
}

void DesktopInput::handlePointer(const SDL_Event& event) {
    Pointer& pointer = mDevices.pointer;
    if (event.type == SDL_MOUSEMOTION) {
        pointer.reportMove(pointsToPixels(event.motion.windowID, event.motion.x, event.motion.y));
    } else if (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP) {
        // The position goes first, so a button listener finds the pointer where the click
        // happened.
        pointer.reportMove(pointsToPixels(event.button.windowID, event.button.x, event.button.y));
        if (const auto button = toMouseButton(event.button.button)) {
            pointer.reportButton(*button, event.type == SDL_MOUSEBUTTONDOWN);
        }
    } else if (event.type == SDL_MOUSEWHEEL && event.wheel.y != 0) {
        const auto button = event.wheel.y > 0 ? MouseButton::ScrollUp : MouseButton::ScrollDown;
        // The release must follow at once: Pointer ignores a press of a button that is down, so
        // the next notch would be lost.
        pointer.reportButton(button, true);
        pointer.reportButton(button, false);
    }
}

void DesktopInput::handleTouch(const SDL_Event& event) {
    if (event.type != SDL_FINGERDOWN && event.type != SDL_FINGERMOTION &&
        event.type != SDL_FINGERUP) {
        return;
    }
    const SDL_TouchFingerEvent& finger = event.tfinger;
    const TouchPhase phase = event.type == SDL_FINGERDOWN ? TouchPhase::Down
                             : event.type == SDL_FINGERUP ? TouchPhase::Up
                                                          : TouchPhase::Move;
    // SDL gives finger positions as fractions of the window and timestamps in milliseconds: 1500
    // becomes 1.5 seconds.
    mDevices.touchScreen.report(phase, finger.fingerId,
                                toPixels(finger.windowID, {finger.x, finger.y}),
                                finger.timestamp / 1000.0);
}

void DesktopInput::addKeysToPad(double seconds) {
    // A tap that began and ended between two frames still counts for one.
    const auto weight = [&keyboard = mDevices.keyboard](Key key) {
        return keyboard.isDown(key) || keyboard.wasPressed(key) ? 1.0 : 0.0;
    };
    for (std::size_t i = 0; i < kStickKeys.size(); ++i) {
        const StickKeys& stick = kStickKeys[i];
        // Opposite keys cancel: right and left together give x = 0, while right and down give (1,
        // 1).
        const Vec2 held{weight(stick.right) - weight(stick.left),
                        weight(stick.down) - weight(stick.up)};
        // The stick is updated even with no key held, because that is what ends its glide. A key
        // deflection replaces the controller's; at rest the controller's stays.
        if (const Vec2 deflection = mKeySticks[i].update(held, seconds); deflection != Vec2{}) {
            mDevices.pad.sticks[i] = deflection;
        }
    }
    for (const ButtonKey& entry : kButtonKeys) {
        if (weight(entry.key) > 0.0) {
            mDevices.pad.button(entry.button) = true;
        }
    }
}

}  // namespace lumenfold::host
