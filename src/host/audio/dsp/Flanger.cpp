#include "host/audio/dsp/Flanger.h"

#include <algorithm>

namespace lumenfold::host {
namespace {

constexpr float kSweepHertz = 0.5F;
/// Delays of 0.5 to 5 ms move the first notch between 1000 and 100 Hz.
constexpr float kShortestDelay = 0.0005F * kSampleRate;
constexpr float kLongestDelay = 0.005F * kSampleRate;
/// A sound and its echo at equal gain have twice the power; this takes 3 dB off again.
constexpr float kFullDepthGain = 0.707F;

}  // namespace

void Flanger::process(std::span<Frame> frames, Ramp depth) {
    static_assert(kLongestDelay + 1.0F + kControlFrames < kHistoryFrames);

    // The history is always kept up, or the echo would set in with a click.
    std::size_t count = mCount;
    remember(frames);
    if (depth.staysAt(0.0F)) {
        return;
    }

    const Ramp sweep = mSweep.advance(kSweepHertz, frames.size());
    const float sweepStep = sweep.stepOver(frames.size());
    const float depthStep = depth.stepOver(frames.size());
    float position = sweep.from;
    float share = depth.from;
    for (Frame& frame : frames) {
        position += sweepStep;
        share += depthStep;
        const float delay = kShortestDelay + (kLongestDelay - kShortestDelay) * position;
        const Frame echo = recall(count++, delay);
        frame += ((frame + echo) * kFullDepthGain - frame) * share;
    }
}

void Flanger::remember(std::span<const Frame> frames) {
    const std::size_t offset = mCount % kHistoryFrames;
    const std::size_t beforeWrap = std::min(frames.size(), kHistoryFrames - offset);
    std::copy_n(frames.begin(), beforeWrap, mHistory.begin() + offset);
    std::copy(frames.begin() + beforeWrap, frames.end(), mHistory.begin());
    mCount += frames.size();
}

Frame Flanger::recall(std::size_t count, float delay) const {
    const int whole = static_cast<int>(delay);
    const Frame newer = mHistory[(count - whole) % kHistoryFrames];
    const Frame older = mHistory[(count - whole - 1) % kHistoryFrames];
    return newer + (older - newer) * (delay - static_cast<float>(whole));
}

}  // namespace lumenfold::host
