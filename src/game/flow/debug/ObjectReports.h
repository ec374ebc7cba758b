#pragma once

#include <map>
#include <string>

namespace lumenfold {

namespace host {
class Device;
}
class Log;

/// Writes to the log how the numbers of the host's live objects change, which shows what leaks.
class ObjectReports {
public:
    ObjectReports(const Log& log, const host::Device& device) : mLog(log), mDevice(device) {}

    void EnableHistogram() { mIsHistogramEnabled = true; }
    /// The types whose count is not the one first seen. Nothing unless the histogram is enabled.
    void WriteHistogram();
    /// The types with at least so many objects, commonest first, each with its change since the
    /// report before.
    void WriteMetrics(int minimumCount);

private:
    using Counts = std::map<std::string, int>;

    /// With a 0 for each type of `known` that has no object left.
    Counts CountObjects(const Counts& known) const;
    void WriteEmptyLines(int count) const;

    const Log& mLog;
    const host::Device& mDevice;
    bool mIsHistogramEnabled = false;
    Counts mFirstHistogramCounts;
    Counts mFirstMetricsCounts;
    Counts mPreviousMetricsCounts;
};

}  // namespace lumenfold
