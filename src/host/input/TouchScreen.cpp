/*
 * Gives each finger a slot, whose index is its touch number, from its coming down until it is
 * lifted or cancelled, and counts quick touches close together.
 */
#include "host/input/TouchScreen.h"

#include <algorithm>

#include "base/Math.h"

namespace lumenfold::host {

void TouchScreen::report(TouchPhase phase, long finger, Vec2 position, double time) {
    const bool isNew = phase == TouchPhase::Down;
    const auto slot = std::ranges::find_if(mFingers, [&](const Finger& candidate) {
        return isNew ? !candidate.isDown : candidate.isDown && candidate.id == finger;
    });
    if (slot == mFingers.end()) {
        return;
    }
    if (isNew) {
        *slot = {.id = finger, .tapCount = countTap(position, time)};
    }
    // Up and Cancel free the slot; its tap count is still there for the callback.
    slot->isDown = isNew || phase == TouchPhase::Move;
    if (onTouch) {
        onTouch({phase, static_cast<int>(slot - mFingers.begin()), position, slot->tapCount});
    }
}

int TouchScreen::countTap(Vec2 position, double time) {
    const bool isFurtherTap =
        time - mLastTapTime <= tapTime && Math::distance(position, mLastTapPosition) <= tapMargin;
    // The count starts at 0, so the first touch gets 1 on either path.
    mLastTapCount = isFurtherTap ? mLastTapCount + 1 : 1;
    mLastTapPosition = position;
    mLastTapTime = time;
    return mLastTapCount;
}

}  // namespace lumenfold::host
