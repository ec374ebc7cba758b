#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "host/audio/Format.h"
#include "host/audio/dsp/Glide.h"

namespace lumenfold::host {

class Source;

/// Reads a source at any speed, by cubic interpolation. At speed 1 it changes no sample.
class Resampler {
public:
    /// The most frames of the source that go into one frame of output.
    static constexpr std::size_t kMaxStep = 8;

    /// Fills `frames`, at most `kControlFrames`, moving `step` frames of the source for each. What
    /// the source can't give is silence.
    void read(Source& source, std::span<Frame> frames, double step);

    /// Whether the last frame of the source has gone out.
    bool isDrained() const { return mFramesPastEnd >= kTaps; }

private:
    static constexpr std::size_t kTaps = 4;
    /// Positions are in fixed point.
    static constexpr std::uint64_t kOneFrame = std::uint64_t{1} << 32U;

    /// Begins with the `kTaps` frames read last; the interpolation runs between the second and the
    /// third of them. The frames of the next reading go behind.
    std::array<Frame, 2 * kTaps + kMaxStep * kControlFrames> mInput{};
    /// Begins far enough ahead that the source's first frame is the first to go out.
    std::uint64_t mPosition = (kTaps - 1) * kOneFrame;
    std::size_t mFramesPastEnd = 0;
};

}  // namespace lumenfold::host
