#pragma once

#include <span>

#include "host/audio/Format.h"
#include "host/audio/dsp/Filter.h"
#include "host/audio/dsp/Flanger.h"
#include "host/audio/dsp/Glide.h"
#include "host/audio/dsp/Oscillator.h"
#include "host/audio/dsp/Shape.h"

namespace lumenfold::host {

/// Gives a sound its shape, all but the speed, and glides from one shape to the next.
class Effects {
public:
    /// Begins at `shape` without a glide.
    explicit Effects(const Shape& shape = {});

    void process(std::span<Frame> frames, const Shape& target);

private:
    void applyGain(std::span<Frame> frames, const Shape& target);

    Glide mLowpassOctaves;
    Glide mHighpassOctaves;
    Glide mFlangeDepth;
    Glide mTremoloDepth;
    Glide mLeftGain;
    Glide mRightGain;

    Filter mLowpass{Filter::Kind::Lowpass};
    Filter mHighpass{Filter::Kind::Highpass};
    Flanger mFlanger;
    Oscillator mTremolo;
};

}  // namespace lumenfold::host
