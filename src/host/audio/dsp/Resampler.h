#pragma once

#include <array>
#include <cstddef>
#include <span>

#include "host/audio/Format.h"

namespace lumenfold::host {

class Source;

/// Reads a source at any speed, by cubic interpolation. At speed 1 it changes no sample.
class Resampler {
public:
    /// The most frames of the source that go into one frame of output.
    static constexpr double kMaxStep = 8.0;

    /// Fills `frames`, at most `kControlFrames`, moving `step` frames of the source for each. What
    /// the source can't give is silence.
    void read(Source& source, std::span<Frame> frames, double step);

    /// Whether the last frame of the source has gone out.
    bool isDrained() const { return mFramesPastEnd >= kTaps; }

private:
    static constexpr std::size_t kTaps = 4;

    /// The frames read last; the interpolation runs between the second and the third.
    std::array<Frame, kTaps> mHistory{};
    /// Begins far enough ahead that the source's first frame is the first to go out.
    double mPosition = kTaps - 1;
    std::size_t mFramesPastEnd = 0;
};

}  // namespace lumenfold::host
