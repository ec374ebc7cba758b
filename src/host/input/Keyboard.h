#pragma once

#include <array>
#include <bitset>
#include <cstddef>
#include <functional>
#include <optional>

namespace lumenfold::host {

/// A key that types a character alone has that character's code, letters in lower case. What a
/// press types with Shift, Caps Lock or the layout's other levels is reported apart from the key.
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

/// Which keys are down, which went down in this frame, and which characters their presses typed,
/// fed between frames.
class Keyboard {
public:
    bool isDown(Key key) const { return isKnown(key) && mDown[static_cast<std::size_t>(key)]; }
    /// Whether the key went down in this frame, even if it is up again.
    bool wasPressed(Key key) const {
        return isKnown(key) && mPressed[static_cast<std::size_t>(key)];
    }

    /// Whether a press in this frame typed `character`, as the layout and Shift made it.
    bool wasTyped(char character) const { return mTyped[index(character)]; }
    /// Whether `character` was typed in this frame or the key that typed it is still down.
    bool isHeld(char character) const;

    /// For whoever feeds the keyboard.
    void report(Key key, bool down);
    /// The press of `key` that was reported last typed `character`. A character without a key, or
    /// whose key is up again, counts as typed in this frame only.
    void reportTyped(std::optional<Key> key, char character);
    /// Reports the presses and releases that type `character` on a keyboard with a key for it:
    /// its own, or with Shift for a capital.
    void type(char character);
    void endFrame();

    std::function<void(Key key, bool down)> onKey;

private:
    static bool isKnown(Key key) { return key >= 0 && key < keys::kCount; }
    static std::size_t index(char character) { return static_cast<unsigned char>(character); }

    std::bitset<keys::kCount> mDown;
    std::bitset<keys::kCount> mPressed;
    /// What each key that is down typed when it went down, if anything.
    std::array<std::optional<char>, keys::kCount> mTypedBy;
    std::bitset<256> mTyped;
};

}  // namespace lumenfold::host
