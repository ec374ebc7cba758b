/*
 * Keeps the state of keys, mouse buttons and fingers and passes changes on to listeners. Key and
 * mouse reports that change nothing are dropped, as are touches that find no slot. State is stored
 * before a callback runs, so a listener that queries the device sees the new value.
 */
#include "host/input/InputDevices.h"

#include <algorithm>

#include "base/Math.h"

namespace lumenfold::host {
namespace {

bool isCapital(char character) {
    return character >= 'A' && character <= 'Z';
}

Key keyOf(char character) {
    return isCapital(character) ? character - 'A' + 'a' : static_cast<unsigned char>(character);
}

}  // namespace

// For letters the Shift state noted at the press decides: 'A' looks up key 'a' and needs Shift,
// 'a' needs its absence. For other characters Shift is not considered.
bool Keyboard::wasTyped(char character) const {
    const Key key = keyOf(character);
    const bool isLetter = key >= 'a' && key <= 'z';
    return wasPressed(key) && (!isLetter || mPressedWithShift[key] == isCapital(character));
}

void Keyboard::type(char character) {
    // Shift goes first because report() notes its state at the moment of the press.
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

void Pointer::reportMove(Vec2 position) {
    if (position == mPosition) {
        return;
    }
    mPosition = position;
    if (onMove) {
        onMove(position);
    }
}

void Pointer::reportButton(MouseButton button, bool down) {
    if (isDown(button) == down) {
        return;
    }
    mDown[static_cast<std::size_t>(button)] = down;
    if (onButton) {
        onButton(button, down);
    }
}

void TouchScreen::report(TouchPhase phase, long finger, Vec2 position, double time) {
    const bool isNew = phase == TouchPhase::Down;
    // A new finger takes the first free slot; a move or release looks for the slot its finger
    // holds. With 16 fingers down a further one is ignored.
    const auto slot = std::ranges::find_if(mFingers, [&](const Finger& candidate) {
        return isNew ? !candidate.isDown : candidate.isDown && candidate.id == finger;
    });
    if (slot == mFingers.end()) {
        return;
    }
    if (isNew) {
        *slot = {.id = finger, .tapCount = countTap(position, time)};
    }
    slot->isDown = isNew || phase == TouchPhase::Move;
    if (onTouch) {
        onTouch({phase, static_cast<int>(slot - mFingers.begin()), position, slot->tapCount});
    }
}

int TouchScreen::countTap(Vec2 position, double time) {
    const bool isFurtherTap =
        time - mLastTapTime <= tapTime && Math::distance(position, mLastTapPosition) <= tapMargin;
    // With limits of 0.6 seconds and 50 pixels, touches at 1.0, 1.5 and 2.0 seconds on one spot
    // count 1, 2 and 3, since each is measured from the one before.
    mLastTapCount = isFurtherTap ? mLastTapCount + 1 : 1;
    mLastTapPosition = position;
    mLastTapTime = time;
    return mLastTapCount;
}

}  // namespace lumenfold::host
