#pragma once

#include <ctime>

namespace lumenfold::bench {

/// Where the probe writes its reports.
constexpr int kReportDescriptor = 3;

inline double secondsOn(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

/// The clocks of a process when it has presented a frame, in seconds.
struct FrameReport {
    static FrameReport now() {
        return {secondsOn(CLOCK_MONOTONIC), secondsOn(CLOCK_PROCESS_CPUTIME_ID)};
    }

    /// The same in all processes.
    double realTime = 0.0;
    /// Of all threads.
    double processorTime = 0.0;
};

}  // namespace lumenfold::bench
