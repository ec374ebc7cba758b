#include "host/audio/dsp/Flanger.h"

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
    static_assert(kLongestDelay + 1.0F < kHistoryFrames);

    if (depth.staysAt(0.0F)) {
        // The history is kept up, or the echo would set in with a click.
        for (const Frame frame : frames) {
            remember(frame);
        }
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
        remember(frame);
        const Frame echo = recall(kShortestDelay + (kLongestDelay - kShortestDelay) * position);
        frame += ((frame + echo) * kFullDepthGain - frame) * share;
    }
}

Frame Flanger::recall(float framesAgo) const {
    const auto whole = static_cast<std::size_t>(framesAgo);
    const Frame newer = mHistory[(mNewest - whole) % kHistoryFrames];
    const Frame older = mHistory[(mNewest - whole - 1) % kHistoryFrames];
    return newer + (older - newer) * (framesAgo - static_cast<float>(whole));
}

}  // namespace lumenfold::host
