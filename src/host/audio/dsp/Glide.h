#pragma once

#include <cmath>
#include <cstddef>

#include "host/audio/Format.h"

namespace lumenfold::host {

/// The frames for which a moving setting is taken to move in a straight line.
inline constexpr std::size_t kControlFrames = 64;

/// A value on its straight way across a run of frames.
struct Ramp {
    float from = 0.0F;
    float to = 0.0F;

    constexpr bool staysAt(float value) const { return from == value && to == value; }
    constexpr float stepOver(std::size_t frames) const {
        return (to - from) / static_cast<float>(frames);
    }
};

/// A setting that eases toward its target and then rests exactly on it.
class Glide {
public:
    explicit constexpr Glide(float value = 0.0F) : mValue(value) {}

    Ramp advance(float target, std::size_t frames) {
        const float from = mValue;
        const auto count = static_cast<float>(frames);
        mValue += (target - mValue) * count / (count + kTimeConstantFrames);
        if (std::abs(target - mValue) < kArrival) {
            mValue = target;
        }
        return {from, mValue};
    }

private:
    /// Long enough to join up settings that come 30 times a second.
    static constexpr float kTimeConstantFrames = 0.02F * kSampleRate;
    static constexpr float kArrival = 2e-4F;

    float mValue;
};

}  // namespace lumenfold::host
