#pragma once

#include <span>

#include "host/audio/Format.h"
#include "host/audio/dsp/Glide.h"

namespace lumenfold::host {

/// A filter of 12 dB an octave whose cut-off can be swept. While open it changes no sample.
/// It is a state-variable filter, which stays calm however fast the cut-off moves.
class Filter {
public:
    enum class Kind { Lowpass, Highpass };

    explicit Filter(Kind kind) : mKind(kind) {}

    /// `octaves` says how far the filter is closed.
    void process(std::span<Frame> frames, Ramp octaves);

private:
    void tune(float octaves);

    Kind mKind;
    float mTunedOctaves = -1.0F;
    /// The gain of each integrator, and the factor that solves their feedback loop.
    float mGain = 0.0F;
    float mSolve = 0.0F;
    Frame mBandState;
    Frame mLowState;
};

}  // namespace lumenfold::host
