/*
 * Sums the device's census of live objects by type and logs how the sums have moved. Both reports
 * share the counting but keep baselines of their own, which they fill as they run, so the first
 * call of each shows no change.
 */
#include "game/flow/debug/ObjectReports.h"

#include <algorithm>
#include <vector>

#include <fmt/core.h>

#include "base/Log.h"
#include "host/render/Device.h"

namespace lumenfold {
namespace {

constexpr std::string_view kRule = "------------------------------------";
constexpr int kMetricsMargin = 6;

std::string ChangeMark(int change) {
    return change == 0 ? "" : fmt::format("*** ( {:+} )", change);
}

}  // namespace

void ObjectReports::WriteHistogram() {
    if (!mIsHistogramEnabled) {
        return;
    }
    WriteEmptyLines(3);
    mLog.write(kRule);
    mLog.write("Host runtime objects");
    for (const auto& [type, count] : CountObjects(mFirstHistogramCounts)) {
        // `try_emplace` keeps a count that is already there. A type first seen with 4 objects and
        // now at 7 is written as orig: 4 cur: 7.
        const int first = mFirstHistogramCounts.try_emplace(type, count).first->second;
        if (count != first) {
            mLog.write(fmt::format(" * {} - orig: {} cur: {}", type, first, count));
        }
    }
    mLog.write(kRule);
    WriteEmptyLines(2);
}

void ObjectReports::WriteMetrics(int minimumCount) {
    const Counts counts = CountObjects(mPreviousMetricsCounts);
    std::vector<std::pair<std::string, int>> commonestFirst(counts.begin(), counts.end());
    std::ranges::stable_sort(commonestFirst, std::greater(), &std::pair<std::string, int>::second);

    const bool isFirstReport = mPreviousMetricsCounts.empty();
    WriteEmptyLines(kMetricsMargin);
    for (const auto& [type, count] : commonestFirst) {
        // Stands before the test of `minimumCount`, so the initial count is noted even for a type
        // that is too rare to be listed yet.
        const int first = mFirstMetricsCounts.try_emplace(type, count).first->second;
        // A type that is new since the last report has no entry there. `[]` gives it 0, so its
        // whole count shows as the change.
        const int change = isFirstReport ? 0 : count - mPreviousMetricsCounts[type];
        if (count >= minimumCount) {
            mLog.write(fmt::format("   - type {}: {} {} ( initial={} )", type, count,
                                   ChangeMark(change), first));
        }
    }
    WriteEmptyLines(kMetricsMargin);
    mPreviousMetricsCounts = counts;
}

ObjectReports::Counts ObjectReports::CountObjects(const Counts& known) const {
    Counts counts;
    for (const host::Device::ObjectCount& objects : mDevice.census()) {
        counts[std::string(objects.type)] += objects.count;
    }
    for (const auto& entry : known) {
        // Adds only the missing types, so that one whose last object is gone shows as a drop to 0
        // instead of vanishing from the report.
        counts.try_emplace(entry.first, 0);
    }
    return counts;
}

void ObjectReports::WriteEmptyLines(int count) const {
    for (int line = 0; line < count; ++line) {
        mLog.write("");
    }
}

}  // namespace lumenfold
