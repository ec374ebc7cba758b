#pragma once

#include <deque>

#include "library/online/clients/AnalyticsServices.h"
#include "library/online/clients/JsonFile.h"

namespace lumenfold::CVCommon {

/// What `Analytics` keeps from one run to the next: the queue of requests and the statistics, each
/// in a file of the folder "Stats".
class AnalyticsStore {
public:
    AnalyticsStore(const Log& log, const host::Files& files, host::Worker& worker,
                   const std::string& documentFolder);

    /// The oldest first.
    const std::deque<Transmission>& pendingTransmissions() const { return mQueue; }
    void push(Transmission record);
    void removeHead();
    /// Counts a failure of the oldest record, and removes the record once it is over its limit.
    void failHead();

    const Value& stats() const { return mStats; }
    /// Stores a copy. A value that JSON cannot hold is logged and ignored.
    void setStat(std::string_view name, const Value& value);

    /// Each file that can be read replaces what is in memory, unless that could not be saved. Of
    /// the queue only the records stay that are sound and lead to one of `services`.
    void loadData(const AnalyticsServices& services);
    /// Writes the files that have changed, after those still being written.
    void saveData(bool inBackground);

    const std::string& getStatsFile() const { return mStatsFile.path(); }
    const std::string& getTransmissionsFile() const { return mQueueFile.path(); }
    bool statsUnsaved() const { return mStatsFile.isUnsaved(); }
    bool transmissionLogUnsaved() const { return mQueueFile.isUnsaved(); }

private:
    void loadPendingTransmissions(const AnalyticsServices& services);
    void loadStats();
    void savePendingTransmissions(bool inBackground);
    void saveStats(bool inBackground);
    void write(JsonFile& file, std::string json, bool inBackground);
    Value queueAsValue() const;

    const Log& mLog;
    host::Worker& mWorker;
    std::deque<Transmission> mQueue;
    Value mStats = Value::newTable();
    JsonFile mQueueFile;
    JsonFile mStatsFile;
};

}  // namespace lumenfold::CVCommon
