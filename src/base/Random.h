#pragma once

#include <cstdint>

namespace lumenfold {

/// A small, fast generator (SplitMix64) whose draws depend on the seed alone, on every platform.
class Random {
public:
    explicit constexpr Random(std::uint64_t seed) : mState(seed) {}

    constexpr std::uint64_t nextBits() {
        std::uint64_t bits = mState += 0x9e3779b97f4a7c15U;
        bits = (bits ^ (bits >> 30U)) * 0xbf58476d1ce4e5b9U;
        bits = (bits ^ (bits >> 27U)) * 0x94d049bb133111ebU;
        return bits ^ (bits >> 31U);
    }

    /// One draw, uniform in [0, 1).
    constexpr double next() { return static_cast<double>(nextBits() >> 11U) * 0x1.0p-53; }

    /// One draw, uniform among the whole numbers from `lowest` to `highest`, both included.
    constexpr int between(int lowest, int highest) {
        return lowest + static_cast<int>(next() * (static_cast<double>(highest) - lowest + 1.0));
    }

private:
    std::uint64_t mState;
};

}  // namespace lumenfold
