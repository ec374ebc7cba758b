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
    void process(std::span<Frame> frames, Ramp depth);

private:
    static constexpr std::size_t kHistoryFrames = 256;

    void remember(Frame frame) { mHistory[++mNewest % kHistoryFrames] = frame; }
    Frame recall(float framesAgo) const;

    std::array<Frame, kHistoryFrames> mHistory{};
    std::size_t mNewest = 0;
    Oscillator mSweep;
};

}  // namespace lumenfold::host
