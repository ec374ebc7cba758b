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
    const Weights toBand = mToBand;
    const Weights toLow = mToLow;
    const Weights toOutput = mToOutput;
    Frame bandState = mBandState;
    Frame lowState = mLowState;
    for (Frame& frame : frames) {
        const Frame output = toOutput.apply(frame, bandState, lowState);
        const Frame nextBandState = toBand.apply(frame, bandState, lowState);
        lowState = toLow.apply(frame, bandState, lowState);
        bandState = nextBandState;

        wet += wetStep;
        frame += (output - frame) * wet;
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

    // The loop of two trapezoidal integrators, solved for its three outputs.
    const auto gain = static_cast<float>(std::tan(std::numbers::pi * hertz / kSampleRate));
    const Weights high =
        Weights{1.0F, -(kDamping + gain), -1.0F} * (1.0F / (1.0F + gain * (gain + kDamping)));
    const Weights band = high * gain + Weights{.band = 1.0F};
    const Weights low = band * gain + Weights{.low = 1.0F};
    mToBand = high * gain + band;
    mToLow = band * gain + low;
    mToOutput = mKind == Kind::Lowpass ? low : high;
}

}  // namespace lumenfold::host
