/*
 * Reduces frame reports and lists of times to single figures, and picks numbers out of the
 * system's files about a process.
 */
#include "game/Figures.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>

#include <fmt/core.h>

namespace lumenfold::bench {

FrameCost FrameCost::between(std::span<const FrameReport> frames) {
    // N reports enclose N - 1 frames.
    const auto count = static_cast<double>(frames.size() - 1);
    return {.framesPerSecond = count / (frames.back().realTime - frames.front().realTime),
            .processorTime = (frames.back().processorTime - frames.front().processorTime) / count};
}

double percentile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    // The nearest rank, counted from 1: for 150 values a share of 0.99 gives ceil(148.5) = 149, so
    // index 148. A share of 0 still yields the smallest value.
    const double rank = std::ceil(share * static_cast<double>(values.size()));
    return values.at(static_cast<std::size_t>(std::max(rank, 1.0)) - 1);
}

long readProcessField(const std::string& path, std::string_view name) {
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);) {
        if (line.starts_with(name)) {
            // stol skips the blanks after the name and stops at a unit such as kB.
            return std::stol(line.substr(name.size()));
        }
    }
    throw std::runtime_error(fmt::format("{} does not give {}", path, name));
}

long peakResidentMemory(const std::string& process) {
    return 1024 * readProcessField("/proc/" + process + "/status", "VmHWM:");
}

}  // namespace lumenfold::bench
