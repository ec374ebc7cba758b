#pragma once

#include <array>
#include <cstddef>
#include <span>

#include "host/audio/Format.h"
#include "host/audio/dsp/Glide.h"
#include "host/audio/dsp/Oscillator.h"

namespace lumenfold::host {

/// Adds to a sound an echo of a few milliseconds whose delay sweeps. At depth 0 it changes no
/// sample.
class Flanger {
public:
    /// Takes at most `kControlFrames`.
    void process(std::span<Frame> frames, Ramp depth);

private:
    static constexpr std::size_t kHistoryFrames = 512;

    void remember(std::span<const Frame> frames);
    /// The sound `delay` frames before the frame with the number `count`.
    Frame recall(std::size_t count, float delay) const;

    std::array<Frame, kHistoryFrames> mHistory{};
    /// The frames remembered so far.
    std::size_t mCount = 0;
    Oscillator mSweep;
};

}  // namespace lumenfold::host
