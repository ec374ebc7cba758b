#pragma once

#include <array>
#include <cstddef>
#include <span>

#include "host/audio/Format.h"

namespace lumenfold::host {

/// Keeps every sample within the ceiling by turning the mix down just ahead of a peak. A mix that
/// stays below the ceiling is only delayed.
class Limiter {
public:
    static constexpr float kCeiling = 0.955F;
    static constexpr std::size_t kDelayFrames = 63;

    Limiter() { mGains.fill(1.0F); }

    void process(std::span<Frame> frames);

private:
    static constexpr std::size_t kWindow = kDelayFrames + 1;

    float follow(Frame frame);

    std::array<Frame, kWindow> mFrames{};
    std::array<float, kWindow> mGains{};
    double mGainSum = kWindow;
    std::size_t mNext = 0;
    float mHeldGain = 1.0F;
    std::size_t mHoldLeft = 0;
};

}  // namespace lumenfold::host
