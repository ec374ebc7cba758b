#pragma once

#include <cmath>
#include <cstddef>
#include <numbers>

#include "host/audio/Format.h"
#include "host/audio/dsp/Glide.h"

namespace lumenfold::host {

/// A slow wave that swings from 0 to 1 and back, starting at 0.
class Oscillator {
public:
    Ramp advance(float hertz, std::size_t frames) {
        const float from = mValue;
        mPhase += static_cast<double>(hertz) * static_cast<double>(frames) / kSampleRate;
        mPhase -= std::floor(mPhase);
        mValue = static_cast<float>(0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * mPhase));
        return {from, mValue};
    }

private:
    double mPhase = 0.0;
    float mValue = 0.0F;
};

}  // namespace lumenfold::host
