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
    /// A sum of the input and the two states. With every result worked out as one such sum, a frame
    /// has only one short step to wait for after the frame before.
    struct Weights {
        float input = 0.0F;
        float band = 0.0F;
        float low = 0.0F;

        Weights operator+(Weights other) const {
            return {input + other.input, band + other.band, low + other.low};
        }
        Weights operator*(float factor) const {
            return {input * factor, band * factor, low * factor};
        }
        Frame apply(Frame frame, Frame bandState, Frame lowState) const {
            return frame * input + bandState * band + lowState * low;
        }
    };

    void tune(float octaves);

    Kind mKind;
    float mTunedOctaves = -1.0F;
    Weights mToBand;
    Weights mToLow;
    Weights mToOutput;
    Frame mBandState;
    Frame mLowState;
};

}  // namespace lumenfold::host
