/*
 * Plays a source at a varying speed: it reads just the frames that a run will pass, then
 * interpolates at evenly spaced positions. The last `kTaps` frames and the fraction of the
 * position are kept, so that runs join without a gap. Silence fills in for what the source doesn't
 * give.
 */
#include "host/audio/dsp/Resampler.h"

#include <algorithm>

#include "host/audio/decode/Source.h"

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
    const auto stride = static_cast<std::uint64_t>(std::min<double>(step, kMaxStep) * kOneFrame);
    const std::uint64_t end = mPosition + stride * frames.size();
    // The whole part of `end` is what to read: 64 frames at step 1.5 from position 0.5 end at
    // 96.5, so 96 are read and 0.5 is kept.
    const std::span<Frame> fresh = std::span(mInput).subspan(kTaps, end / kOneFrame);
    const std::span<Frame> missing = fresh.subspan(source.read(fresh));
    std::fill(missing.begin(), missing.end(), Frame{});
    if (source.hasEnded()) {
        mFramesPastEnd += missing.size();
    }

    // A fraction left over from another speed rules out the plain copy, even at step 1.
    if (stride == kOneFrame && mPosition % kOneFrame == 0) {
        std::copy_n(&mInput[mPosition / kOneFrame + 1], frames.size(), frames.begin());
    } else {
        std::uint64_t position = mPosition;
        for (Frame& frame : frames) {
            const float fraction = static_cast<float>(position % kOneFrame) / kOneFrame;
            frame = interpolate(&mInput[position / kOneFrame], fraction);
            position += stride;
        }
    }
    std::shift_left(mInput.begin(), mInput.begin() + fresh.size() + kTaps, std::ssize(fresh));
    mPosition = end % kOneFrame;
}

}  // namespace lumenfold::host
