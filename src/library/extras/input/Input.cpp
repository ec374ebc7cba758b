/*
 * Mouse and touch callbacks all end in report(), which stamps the event type on the slot's shared
 * record, hands it to onFinger and drops it after an up event. init() must run before anything
 * arrives, and it connects either the mouse or the touch screen, not both. Taps of the mouse are
 * counted here, while touches bring their count from the device.
 */
#include "library/extras/input/Input.h"

#include <cmath>

#include "host/core/Clock.h"

namespace lumenfold::CVCommon {
namespace {

constexpr int slotOf(host::MouseButton button) {
    return static_cast<int>(button) + 1;
}

}  // namespace

// Clears only what init() has set, since those callbacks capture this object.
Input::~Input() {
    if (mUsesPointer) {
        mDevices.pointer.onMove = nullptr;
        mDevices.pointer.onButton = nullptr;
    }
    if (mUsesTouchScreen) {
        mDevices.touchScreen.onTouch = nullptr;
    }
    if (mUsesPointer || mUsesTouchScreen) {
        mDevices.keyboard.onKey = nullptr;
    }
}

void Input::init() {
    if (mDevices.pointer.isPresent) {
        mUsesPointer = true;
        mDevices.pointer.onMove = [this](Vec2 position) { onPointerMove(position); };
        mDevices.pointer.onButton = [this](host::MouseButton button, bool down) {
            down ? onPress(button) : onRelease(button);
        };
    } else {
        mUsesTouchScreen = true;
        mDevices.touchScreen.tapTime = TAP_TIME;
        mDevices.touchScreen.tapMargin = TAP_MARGIN;
        mDevices.touchScreen.onTouch = [this](const host::Touch& touch) { onTouch(touch); };
    }
    // The handler is looked up at each key event, so it can be set or replaced after init().
    mDevices.keyboard.onKey = [this](host::Key key, bool pressed) {
        if (onKeyboard) {
            onKeyboard(key, pressed);
        }
    };
}

void Input::onPress(host::MouseButton button) {
    const Vec2 position = mDevices.pointer.position();
    const Vec2 moved = position - mLastReleasePosition;
    const double time = mClock.now();
    // Time runs from press to press, distance from the last release to this press. After a release
    // at (100, 100), a timely press at (120, 130) raises the count from 1 to 2; one at (150, 100)
    // starts again at 1, since 50 is not below the margin.
    const bool isFurtherTap = std::abs(moved.x) < TAP_MARGIN && std::abs(moved.y) < TAP_MARGIN &&
                              time - mLastPressTime < TAP_TIME;
    mLastPressTime = time;
    m_touches[slotOf(button)] = std::make_shared<Finger>(Finger{
        .position = position,
        .tapCount = isFurtherTap ? mLastTapCount + 1 : 1,
        .id = 1,
        .button = button,
    });
    report(slotOf(button), TOUCH_DOWN);
}

void Input::onRelease(host::MouseButton button) {
    // A double click on the window's title bar ends with a release that had no press.
    if (const auto held = m_touches.find(slotOf(button)); held != m_touches.end()) {
        // Must be read before report(), which erases the record.
        mLastTapCount = held->second->tapCount;
        mLastReleasePosition = mDevices.pointer.position();
        report(held->first, TOUCH_UP);
    }
}

void Input::onPointerMove(Vec2 position) {
    m_x = position.x;
    m_y = position.y;
    if (const auto held = m_touches.find(slotOf(MOUSE_LEFT)); held != m_touches.end()) {
        held->second->position = position;
        report(held->first, TOUCH_MOVE);
    } else if (onHover) {
        onHover(position);
    }
}

void Input::onTouch(const host::Touch& touch) {
    const int slot = touch.number + 1;
    if (touch.phase == TOUCH_DOWN) {
        // Only a down event makes a record, so a move or an end without one is ignored. Touch
        // number 0 takes slot 1.
        m_touches[slot] = std::make_shared<Finger>(Finger{.index = slot});
    }
    if (const auto held = m_touches.find(slot); held != m_touches.end()) {
        held->second->position = touch.position;
        held->second->tapCount = touch.tapCount;
        report(slot, touch.phase == host::TouchPhase::Cancel ? TOUCH_UP : touch.phase);
    }
}

void Input::report(int slot, host::TouchPhase eventType) {
    const std::shared_ptr<Finger>& finger = m_touches.at(slot);
    finger->eventType = eventType;
    if (onFinger) {
        onFinger(finger);
    }
    // Erased after the handler has run, which therefore still finds the finger in touches(). A
    // handler that keeps the pointer keeps the record alive.
    if (eventType == TOUCH_UP) {
        m_touches.erase(slot);
    }
}

}  // namespace lumenfold::CVCommon
