#include "host/input/Keyboard.h"

namespace lumenfold::host {
namespace {

bool isCapital(char character) {
    return character >= 'A' && character <= 'Z';
}

Key keyOf(char character) {
    return isCapital(character) ? character - 'A' + 'a' : static_cast<unsigned char>(character);
}

}  // namespace

bool Keyboard::wasTyped(char character) const {
    const Key key = keyOf(character);
    const bool isLetter = key >= 'a' && key <= 'z';
    return wasPressed(key) && (!isLetter || mPressedWithShift[key] == isCapital(character));
}

void Keyboard::type(char character) {
    report(keys::kShift, isCapital(character));
    report(keyOf(character), true);
    report(keyOf(character), false);
    report(keys::kShift, false);
}

void Keyboard::report(Key key, bool down) {
    if (!isKnown(key) || isDown(key) == down) {
        return;
    }
    mDown[key] = down;
    if (down) {
        mPressed[key] = true;
        mPressedWithShift[key] = isDown(keys::kShift);
    }
    if (onKey) {
        onKey(key, down);
    }
}

}  // namespace lumenfold::host
