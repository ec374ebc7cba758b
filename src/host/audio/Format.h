#pragma once

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>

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

    Frame operator+(Frame other) const { return of(pair() + other.pair()); }
    Frame operator-(Frame other) const { return of(pair() - other.pair()); }
    Frame operator*(Frame gains) const { return of(pair() * gains.pair()); }
    Frame operator*(float gain) const { return of(pair() * gain); }
    Frame& operator+=(Frame other) { return *this = *this + other; }
    Frame& operator*=(float gain) { return *this = *this * gain; }

private:
    /// Both ears in one register. Left to itself the compiler often works on one at a time, which
    /// halves the speed of the filters.
    using Pair = float __attribute__((vector_size(2 * sizeof(float))));

    Pair pair() const { return std::bit_cast<Pair>(*this); }
    static Frame of(Pair pair) { return std::bit_cast<Frame>(pair); }
};

/// Mixes `frames` into the beginning of `block`.
inline void addTo(std::span<Frame> block, std::span<const Frame> frames) {
    for (std::size_t i = 0; i < frames.size(); ++i) {
        block[i] += frames[i];
    }
}

/// A caller's setting within 0 to 1. What is not a number counts as 0, so it never reaches the mix.
constexpr double toShare(double value) {
    return value > 0.0 ? std::min(value, 1.0) : 0.0;
}

inline std::int64_t toFrames(double seconds, int sampleRate = kSampleRate) {
    return std::llround(seconds * sampleRate);
}

constexpr double toSeconds(std::int64_t frames) {
    return static_cast<double>(frames) / kSampleRate;
}

}  // namespace lumenfold::host
