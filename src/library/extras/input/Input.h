#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "host/input/InputDevices.h"

namespace lumenfold::host {
class Clock;
}

namespace lumenfold::CVCommon {

/// A touch, or a mouse button that stands in for one. The same record serves from its down event
/// to its up event.
struct Finger {
    host::TouchPhase eventType = host::TouchPhase::Down;
    /// In pixels from the top left corner of the window.
    Vec2 position;
    int tapCount = 1;

    /// Of a mouse button: always 1.
    std::optional<int> id;
    std::optional<host::MouseButton> button;
    /// Of a touch: its slot.
    std::optional<int> index;
};

/// Turns the mouse, or on a device without one the touch screen, into one stream of finger events.
class Input {
public:
    static constexpr auto TOUCH_DOWN = host::TouchPhase::Down;
    static constexpr auto TOUCH_MOVE = host::TouchPhase::Move;
    /// A cancelled touch ends with this too.
    static constexpr auto TOUCH_UP = host::TouchPhase::Up;

    static constexpr auto MOUSE_LEFT = host::MouseButton::Left;
    static constexpr auto MOUSE_RIGHT = host::MouseButton::Right;
    static constexpr auto MOUSE_MIDDLE = host::MouseButton::Middle;
    static constexpr auto MOUSE_SCROLL_UP = host::MouseButton::ScrollUp;
    static constexpr auto MOUSE_SCROLL_DOWN = host::MouseButton::ScrollDown;

    /// A press within these seconds and pixels of the one before counts as a further tap.
    static constexpr double TAP_TIME = 0.6;
    static constexpr double TAP_MARGIN = 50.0;

    /// By slot: the number of the touch or the button, counted from 1.
    using Fingers = std::map<int, std::shared_ptr<Finger>>;

    Input(host::InputDevices& devices, const host::Clock& clock)
        : mDevices(devices), mClock(clock) {}
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;
    ~Input();

    /// Takes over the callbacks of the devices, for as long as this object lives.
    void init();

    /// The fingers that are down. One leaves right after `onFinger` has seen its up event.
    const Fingers& touches() const { return m_touches; }
    /// Where the pointer has moved last.
    Vec2 pointerPosition() const { return {m_x, m_y}; }

    // Each handler is optional.

    std::function<void(std::shared_ptr<const Finger> finger)> onFinger;
    /// The pointer has moved without the left button.
    std::function<void(Vec2 position)> onHover;
    std::function<void(host::Key key, bool pressed)> onKeyboard;

private:
    void onPress(host::MouseButton button);
    void onRelease(host::MouseButton button);
    void onPointerMove(Vec2 position);
    void onTouch(const host::Touch& touch);
    /// Tells the owner of an event of the finger in a slot, which must hold one.
    void report(int slot, host::TouchPhase eventType);

    host::InputDevices& mDevices;
    const host::Clock& mClock;
    bool mUsesPointer = false;
    bool mUsesTouchScreen = false;
    Fingers m_touches;
    double m_x = 0.0;
    double m_y = 0.0;

    // All buttons share the counting of taps.
    int mLastTapCount = 0;
    double mLastPressTime = 0.0;
    Vec2 mLastReleasePosition;
};

}  // namespace lumenfold::CVCommon
