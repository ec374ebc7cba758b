#include "library/online/clients/AnalyticsStore.h"

#include <fmt/core.h>

#include "base/Json.h"
#include "base/Log.h"
#include "host/core/Worker.h"

namespace lumenfold::CVCommon {
namespace {

/// What the file holds, or nothing when what is in memory is to stay.
std::optional<Value> loadUnlessUnsaved(const JsonFile& file) {
    return file.isUnsaved() ? std::nullopt : file.load();
}

}  // namespace

AnalyticsStore::AnalyticsStore(const Log& log, const host::Files& files, host::Worker& worker,
                               const std::string& documentFolder)
    : mLog(log),
      mWorker(worker),
      mQueueFile(log, files, documentFolder + "/Stats/transmission.que"),
      mStatsFile(log, files, documentFolder + "/Stats/game.sta") {}

void AnalyticsStore::push(Transmission record) {
    mQueue.push_back(std::move(record));
    mQueueFile.markUnsaved();
}

void AnalyticsStore::removeHead() {
    mQueue.pop_front();
    mQueueFile.markUnsaved();
}

void AnalyticsStore::failHead() {
    Transmission& head = mQueue.front();
    if (++head.failures > head.maxFailures) {
        removeHead();
    }
}

void AnalyticsStore::setStat(std::string_view name, const Value& value) {
    // One such value would keep all the statistics from ever being saved or sent.
    if (const Result<std::string> json = writeJson(Value::record({{name, value}})); !json) {
        mLog.Trace(TT_Warning, fmt::format("Ignoring the statistic {}: {}", name, json.reason()));
        return;
    }
    mStats.set(name, deepCopy(value));
    mStatsFile.markUnsaved();
}

void AnalyticsStore::loadData(const AnalyticsServices& services) {
    loadPendingTransmissions(services);
    loadStats();
}

void AnalyticsStore::saveData(bool inBackground) {
    if (!inBackground) {
        // An older write must neither land on top of this one nor fail unnoticed after it.
        mWorker.finish();
    }
    savePendingTransmissions(inBackground);
    saveStats(inBackground);
}

void AnalyticsStore::loadPendingTransmissions(const AnalyticsServices& services) {
    // What stays in memory is checked too: the services may be others than in the last session.
    const Value stored = loadUnlessUnsaved(mQueueFile).value_or(queueAsValue());
    mQueue.clear();
    if (!stored.isTable()) {
        return;
    }
    for (const Table::Entry& entry : stored.table()->entries()) {
        std::optional<Transmission> record = Transmission::fromValue(entry.value);
        if (record && services.isOwn(*record)) {
            services.removeClientKey(*record);
            mQueue.push_back(*std::move(record));
        } else {
            mLog.Trace(TT_Warning,
                       fmt::format("Dropping a record of {}: {}", mQueueFile.path(),
                                   record ? "it is for another service" : "it is malformed"));
            mQueueFile.markUnsaved();
        }
    }
}

void AnalyticsStore::loadStats() {
    if (const std::optional<Value> stored = loadUnlessUnsaved(mStatsFile)) {
        mStats = stored->isTable() && stored->items().empty() ? *stored : Value::newTable();
    }
}

void AnalyticsStore::savePendingTransmissions(bool inBackground) {
    if (mQueueFile.isUnsaved()) {
        // An empty table would be written as an object.
        write(mQueueFile, mQueue.empty() ? "[]" : *writeJson(queueAsValue()), inBackground);
    }
}

void AnalyticsStore::saveStats(bool inBackground) {
    if (mStatsFile.isUnsaved()) {
        write(mStatsFile, *writeJson(mStats), inBackground);
    }
}

void AnalyticsStore::write(JsonFile& file, std::string json, bool inBackground) {
    if (inBackground) {
        file.saveInBackground(mWorker, std::move(json));
    } else {
        file.save(json);
    }
}

Value AnalyticsStore::queueAsValue() const {
    Value list = Value::newTable();
    for (const Transmission& record : mQueue) {
        list.append(record.toValue());
    }
    return list;
}

}  // namespace lumenfold::CVCommon
