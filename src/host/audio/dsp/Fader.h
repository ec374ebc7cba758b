#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <span>

#include "host/audio/Format.h"

namespace lumenfold::host {

/// The shortest fade that makes no click.
inline constexpr double kClickFreeSeconds = 0.005;

/// A gain that moves toward its target at a steady pace.
class Fader {
public:
    /// The change in each frame of a fade that takes `seconds` from full to silent.
    static constexpr float paceFor(double seconds) {
        return static_cast<float>(1.0 / (std::max(seconds, kClickFreeSeconds) * kSampleRate));
    }

    bool isSilent() const { return mGain == 0.0F; }
    std::size_t framesToSilence(float pace) const {
        return static_cast<std::size_t>(std::ceil(mGain / pace));
    }

    void apply(std::span<Frame> frames, float target, float pace) {
        if (mGain == 1.0F && target == 1.0F) {
            return;
        }
        for (Frame& frame : frames) {
            mGain = std::clamp(target, mGain - pace, mGain + pace);
            frame *= mGain;
        }
    }

private:
    float mGain = 1.0F;
};

}  // namespace lumenfold::host
