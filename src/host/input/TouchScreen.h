#pragma once

#include <array>
#include <cstddef>
#include <functional>

#include "base/Vec2.h"

namespace lumenfold::host {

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

/// Numbers the fingers and counts their taps, and passes each touch on.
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

}  // namespace lumenfold::host
