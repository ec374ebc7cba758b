/*
 * Tracks which keys are down and, apart from that, which characters they typed. A press goes
 * through report() first and reportTyped() after, since only a key that is down can hold a
 * character; endFrame() clears what counts for one frame.
 */
#include "host/input/Keyboard.h"

#include <algorithm>

namespace lumenfold::host {
namespace {

bool isCapital(char character) {
    return character >= 'A' && character <= 'Z';
}

Key keyOf(char character) {
    return isCapital(character) ? character - 'A' + 'a' : static_cast<unsigned char>(character);
}

}  // namespace

bool Keyboard::isHeld(char character) const {
    return wasTyped(character) || std::ranges::find(mTypedBy, character) != mTypedBy.end();
}

void Keyboard::report(Key key, bool down) {
    if (!isKnown(key) || isDown(key) == down) {
        return;
    }
    const auto at = static_cast<std::size_t>(key);
    mDown[at] = down;
    mPressed[at] = mPressed[at] || down;
    // A release ends the hold of the character, and a new press starts without the last one's.
    mTypedBy[at].reset();
    if (onKey) {
        onKey(key, down);
    }
}

void Keyboard::reportTyped(std::optional<Key> key, char character) {
    mTyped[index(character)] = true;
    if (key && isDown(*key)) {
        mTypedBy[static_cast<std::size_t>(*key)] = character;
    }
}

void Keyboard::type(char character) {
    const Key key = keyOf(character);
    report(keys::kShift, isCapital(character));
    report(key, true);
    reportTyped(key, character);
    // After this only the frame's record is left, so isHeld() stays true until endFrame().
    report(key, false);
    report(keys::kShift, false);
}

void Keyboard::endFrame() {
    mPressed.reset();
    mTyped.reset();
}

}  // namespace lumenfold::host
