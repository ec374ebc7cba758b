#pragma once

#include <array>
#include <bitset>
#include <cstddef>
#include <functional>

#include "base/Vec2.h"

namespace lumenfold::host {

enum class PadButton { O, U, Y, A };

/// The controller, or what stands in for it. All at rest when there is none.
struct PadState {
    /// From -1 to 1: x to the right, y downward.
    std::array<Vec2, 2> sticks{};
    /// In the order of `PadButton`; true while held.
    std::array<bool, 4> buttons{};

    bool& button(PadButton which) { return buttons.at(static_cast<std::size_t>(which)); }
    bool button(PadButton which) const { return buttons.at(static_cast<std::size_t>(which)); }
};

/// A key that types a character has that character's code, letters in lower case.
using Key = int;

namespace keys {
inline constexpr Key kBackspace = 8;
inline constexpr Key kTab = 9;
inline constexpr Key kEnter = 13;
inline constexpr Key kEscape = 27;
inline constexpr Key kDelete = 127;
inline constexpr Key kShift = 256;
inline constexpr Key kControl = 257;
inline constexpr Key kAlt = 258;
inline constexpr Key kLeft = 259;
inline constexpr Key kRight = 260;
inline constexpr Key kUp = 261;
inline constexpr Key kDown = 262;
inline constexpr Key kCount = 263;
}  // namespace keys

class Keyboard {
public:
    bool isDown(Key key) const { return isKnown(key) && mDown[static_cast<std::size_t>(key)]; }
    /// Whether the key went down in this frame, even if it is up again.
    bool wasPressed(Key key) const {
        return isKnown(key) && mPressed[static_cast<std::size_t>(key)];
    }

    /// Whether `character` was typed in this frame. A capital is its letter with shift held.
    bool wasTyped(char character) const;

    /// For whoever feeds the keyboard.
    void report(Key key, bool down);
    /// Reports the presses and releases that type `character`.
    void type(char character);
    void endFrame() { mPressed.reset(); }

    std::function<void(Key key, bool down)> onKey;

private:
    static bool isKnown(Key key) { return key >= 0 && key < keys::kCount; }

    std::bitset<keys::kCount> mDown;
    std::bitset<keys::kCount> mPressed;
    std::bitset<keys::kCount> mPressedWithShift;
};

/// A notch of the wheel is a press and a release of its button.
enum class MouseButton { Left, Right, Middle, ScrollUp, ScrollDown };

class Pointer {
public:
    /// In pixels from the top left corner of the window.
    Vec2 position() const { return mPosition; }
    bool isDown(MouseButton button) const { return mDown[static_cast<std::size_t>(button)]; }

    /// For whoever feeds the pointer.
    void reportMove(Vec2 position);
    void reportButton(MouseButton button, bool down);

    /// False on a device that has only a touch screen.
    bool isPresent = true;
    std::function<void(Vec2 position)> onMove;
    std::function<void(MouseButton button, bool down)> onButton;

private:
    Vec2 mPosition;
    std::bitset<5> mDown;
};

enum class TouchPhase { Down, Move, Up, Cancel };

struct Touch {
    TouchPhase phase = TouchPhase::Down;
    /// The lowest number, from 0, that no other finger had when this one came down.
    int number = 0;
    /// In pixels from the top left corner of the window.
    Vec2 position;
    /// 1 for a single tap, 2 for the second of a double tap, and so on.
    int tapCount = 1;
};

class TouchScreen {
public:
    static constexpr std::size_t kMaxFingers = 16;

    /// For whoever feeds the screen: `finger` is any number that names the finger while it is down.
    void report(TouchPhase phase, long finger, Vec2 position, double time);

    /// A touch within these seconds and pixels of the one before counts as a further tap.
    double tapTime = 0.6;
    double tapMargin = 50.0;
    std::function<void(const Touch&)> onTouch;

private:
    struct Finger {
        bool isDown = false;
        long id = 0;
        int tapCount = 0;
    };

    int countTap(Vec2 position, double time);

    std::array<Finger, kMaxFingers> mFingers{};
    Vec2 mLastTapPosition;
    double mLastTapTime = 0.0;
    int mLastTapCount = 0;
};

/// The input devices as the application sees them. They are fed from outside between frames: by
/// `DesktopInput` from the system, or by a test.
struct InputDevices {
    PadState pad;
    Keyboard keyboard;
    Pointer pointer;
    TouchScreen touchScreen;
};

}  // namespace lumenfold::host
