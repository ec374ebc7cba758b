#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/probe/FrameReport.h"

namespace lumenfold::bench {

constexpr int kLevelCount = 10;
/// The length of a level's busiest moment: five seconds.
constexpr int kMomentPasses = 150;

template <typename T>
using ByLevel = std::array<T, kLevelCount>;

/// What a run of frames cost.
struct FrameCost {
    /// From one report to the last, of at least two.
    static FrameCost between(std::span<const FrameReport> frames);

    double framesPerSecond = 0.0;
    /// Seconds a frame, of all threads.
    double processorTime = 0.0;
};

/// The value that the `share` of them does not exceed. There must be one at least.
double percentile(std::vector<double> values, double share);

/// The number behind `name` in one of the system's files about a process.
long readProcessField(const std::string& path, std::string_view name);
/// In bytes, so far. `process` is its number, or "self".
long peakResidentMemory(const std::string& process);

}  // namespace lumenfold::bench
