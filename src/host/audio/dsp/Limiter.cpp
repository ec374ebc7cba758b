#include "host/audio/dsp/Limiter.h"

#include <algorithm>
#include <cmath>

namespace lumenfold::host {
namespace {

/// Regains 3 dB in about 0.15 s: slow enough to leave bass notes whole.
constexpr float kRecoveryPerFrame = 2.0F / kSampleRate;

}  // namespace

// The gain that a peak needs is held for a whole window, and the gain applied is the mean over the
// window. That mean has come all the way down when the delayed peak goes out.
void Limiter::process(std::span<Frame> frames) {
    for (Frame& frame : frames) {
        const float gain = follow(frame);
        mGainSum += static_cast<double>(gain) - mGains[mNext];
        mGains[mNext] = gain;
        mFrames[mNext] = frame;
        mNext = (mNext + 1) % kWindow;
        frame = mFrames[mNext] * static_cast<float>(mGainSum / kWindow);
    }
}

float Limiter::follow(Frame frame) {
    if (mHoldLeft > 0) {
        --mHoldLeft;
    } else {
        mHeldGain = std::min(mHeldGain + kRecoveryPerFrame, 1.0F);
    }
    const float peak = std::max(std::abs(frame.left), std::abs(frame.right));
    if (peak * std::min(mHeldGain + kWindow * kRecoveryPerFrame, 1.0F) > kCeiling) {
        mHeldGain = std::min(mHeldGain, kCeiling / peak);
        mHoldLeft = kWindow;
    }
    return mHeldGain;
}

}  // namespace lumenfold::host
