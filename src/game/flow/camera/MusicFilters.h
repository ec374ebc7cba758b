#pragma once

#include "base/Vec2.h"
#include "game/SceneKinds.h"

namespace lumenfold {

class AudioManager;

/// Lets the music follow the camera's tilt: sideways pans and thins it, up and down open a
/// high-pass or a low-pass filter.
class MusicFilters {
public:
    explicit MusicFilters(AudioManager& audio) : mAudio(audio) {}

    /// Sets the targets for a camera at `offset`, which one input can pull as far as `limit`.
    void FollowTilt(CameraTiltMode mode, Vec2 offset, double limit);
    /// Moves each value toward its target. Only a value that moves is sent, which leaves the
    /// low-pass filter to the charges while the camera is at rest.
    void UpdateDSPValues(double seconds);

private:
    struct Control {
        /// Change a second.
        double rate;
        double value = 0.0;
        double target = 0.0;

        /// Answers whether the value has moved.
        bool Advance(double seconds);
    };

    AudioManager& mAudio;
    Control mHighPass{.rate = 4.0};
    Control mLowPass{.rate = 4.0};
    Control mFlange{.rate = 4.0};
    Control mPan{.rate = 2.0};
};

}  // namespace lumenfold
