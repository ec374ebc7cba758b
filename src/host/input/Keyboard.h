#pragma once

#include <bitset>
#include <cstddef>
#include <functional>

namespace lumenfold::host {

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

/// Which keys are down, and which went down in this frame, fed between frames.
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

}  // namespace lumenfold::host
