#include "host/audio/dsp/Resampler.h"

#include <algorithm>

#include "host/audio/decode/Source.h"
#include "host/audio/dsp/Glide.h"

namespace lumenfold::host {
namespace {

/// The Catmull-Rom curve through four frames, at `t` between the second and the third.
Frame interpolate(const Frame* taps, float t) {
    const Frame slope = (taps[2] - taps[0]) * 0.5F;
    const Frame cubic = (taps[3] - taps[0]) * 0.5F + (taps[1] - taps[2]) * 1.5F;
    const Frame square = taps[2] - taps[1] - slope - cubic;
    return ((cubic * t + square) * t + slope) * t + taps[1];
}

}  // namespace

void Resampler::read(Source& source, std::span<Frame> frames, double step) {
    step = std::min(step, kMaxStep);
    const double end = mPosition + step * static_cast<double>(frames.size());
    const auto needed = static_cast<std::size_t>(end);

    std::array<Frame, 2 * kTaps + static_cast<std::size_t>(kMaxStep) * kControlFrames> input;
    std::copy(mHistory.begin(), mHistory.end(), input.begin());
    const std::size_t given = source.read(std::span(input).subspan(kTaps, needed));
    if (source.hasEnded()) {
        mFramesPastEnd += needed - given;
    }

    for (std::size_t i = 0; i < frames.size(); ++i) {
        const double position = mPosition + step * static_cast<double>(i);
        const auto whole = static_cast<std::ptrdiff_t>(position);
        const auto fraction = static_cast<float>(position - static_cast<double>(whole));
        frames[i] = interpolate(input.data() + whole, fraction);
    }
    std::copy_n(input.begin() + needed, kTaps, mHistory.begin());
    mPosition = end - static_cast<double>(needed);
}

}  // namespace lumenfold::host
