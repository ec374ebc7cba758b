#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>

namespace lumenfold::host {

/// Frames a second of everything that is mixed.
inline constexpr int kSampleRate = 48000;
/// The most frames that are mixed in one go.
inline constexpr std::size_t kMaxBlockFrames = 512;

/// One sample for each ear. Full scale is -1 to 1.
struct Frame {
    float left = 0.0F;
    float right = 0.0F;

    constexpr bool operator==(const Frame&) const = default;

    constexpr Frame operator+(Frame other) const {
        return {left + other.left, right + other.right};
    }
    constexpr Frame operator-(Frame other) const {
        return {left - other.left, right - other.right};
    }
    constexpr Frame operator*(float gain) const { return {left * gain, right * gain}; }
    constexpr Frame& operator+=(Frame other) { return *this = *this + other; }
    constexpr Frame& operator*=(float gain) { return *this = *this * gain; }
};

inline std::int64_t toFrames(double seconds, int sampleRate = kSampleRate) {
    return std::llround(seconds * sampleRate);
}

constexpr double toSeconds(std::int64_t frames) {
    return static_cast<double>(frames) / kSampleRate;
}

}  // namespace lumenfold::host
