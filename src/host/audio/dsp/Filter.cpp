#include "host/audio/dsp/Filter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "host/audio/dsp/Shape.h"

namespace lumenfold::host {
namespace {

/// A touch of resonance, so that a sweep is heard as one.
constexpr float kDamping = 1.2F;
/// The filtered sound takes over from the plain one while the filter closes this far.
constexpr float kBlendOctaves = 0.25F;

float wetShare(float octaves) {
    return std::min(octaves / kBlendOctaves, 1.0F);
}

/// In silence the state would decay into subnormal numbers, which are slow to compute with.
void dropIfInaudible(Frame& state) {
    constexpr float kInaudible = 1e-12F;
    for (float* side : {&state.left, &state.right}) {
        if (std::abs(*side) < kInaudible) {
            *side = 0.0F;
        }
    }
}

}  // namespace

void Filter::process(std::span<Frame> frames, Ramp octaves) {
    if (octaves.staysAt(0.0F)) {
        mBandState = mLowState = {};
        return;
    }
    tune(octaves.to);

    const Ramp blend{wetShare(octaves.from), wetShare(octaves.to)};
    const float wetStep = blend.stepOver(frames.size());
    float wet = blend.from;
    Frame bandState = mBandState;
    Frame lowState = mLowState;
    for (Frame& frame : frames) {
        const Frame high = (frame - bandState * (kDamping + mGain) - lowState) * mSolve;
        const Frame band = high * mGain + bandState;
        const Frame low = band * mGain + lowState;
        bandState = high * mGain + band;
        lowState = band * mGain + low;

        wet += wetStep;
        frame += ((mKind == Kind::Lowpass ? low : high) - frame) * wet;
    }
    dropIfInaudible(bandState);
    dropIfInaudible(lowState);
    mBandState = bandState;
    mLowState = lowState;
}

void Filter::tune(float octaves) {
    if (octaves == mTunedOctaves) {
        return;
    }
    mTunedOctaves = octaves;
    const double hertz = mKind == Kind::Lowpass ? kOpenLowpassHertz / std::exp2(octaves)
                                                : kOpenHighpassHertz * std::exp2(octaves);
    mGain = static_cast<float>(std::tan(std::numbers::pi * hertz / kSampleRate));
    mSolve = 1.0F / (1.0F + mGain * (mGain + kDamping));
}

}  // namespace lumenfold::host
