/*
 * Saves tables to a cloud store as JSON text and hands loaded ones to a single listener. Call init
 * first, since it keeps the listener and starts the store; from then on update runs a countdown
 * that polls the keys loadData was asked to remember. Automatic and direct loads both go through
 * loadData, so decoding and notifying happen in one place. In test mode text files replace the
 * store, which is then left untouched.
 */
#include "library/online/services/CloudSaves.h"

#include <fmt/core.h>

#include "base/Text.h"
#include "host/core/Core.h"
#include "host/online/CloudStore.h"
#include "library/online/services/SaveJson.h"
#include "library/online/services/SaveLoad.h"

namespace lumenfold::CVCommon {
namespace {

// In seconds.
constexpr double kDelayBeforeFirstPoll = 2.0;
constexpr double kDELAY_BEFORE_LOAD_TEST = 40.0;

}  // namespace

bool CloudSaves::isEnabled() const {
    return mUsesTestFiles || (mStore != nullptr && mStore->isEnabled());
}

bool CloudSaves::init(Listener* listener) {
    rListener = listener;
    if (mUsesTestFiles) {
        mCore.log.write("using cloudsave test data from: " + SaveLoad(mCore).getSaveDir());
        return true;
    }
    if (!isEnabled()) {
        mCore.log.write("iCloud not enabled.");
        return false;
    }
    mCore.log.write("attempting to initialize iCloud");
    nTimeUntilNextCloudLoad = kDelayBeforeFirstPoll;
    return mStore->start();
}

void CloudSaves::shutdown() {
    if (isEnabled() && !mUsesTestFiles) {
        mStore->shutdown();
    }
}

void CloudSaves::update(double elapsedSeconds) {
    if (!isEnabled()) {
        return;
    }
    nTotalElapsed += elapsedSeconds;
    nTimeUntilNextCloudLoad -= elapsedSeconds;
    if (nTimeUntilNextCloudLoad < 0.0) {
        poll();
        // Adding the interval instead of resetting the countdown carries the overshoot over. With
        // updates of 0.5 s the countdown from 2.0 reaches -0.5 at 2.5 s, polls and goes on from
        // 4.5, so the next poll comes at 7.5 s.
        nTimeUntilNextCloudLoad += kTIME_BETWEEN_CLOUD_AUTO_POLLS;
    }
    // In test mode poll leaves nTimeOfLastLoad empty, so the first load made here sets it and
    // keeps the files from being loaded again by the next update.
    if (mUsesTestFiles && nTotalElapsed > kDELAY_BEFORE_LOAD_TEST && !nTimeOfLastLoad) {
        loadTestFiles();
    }
}

void CloudSaves::poll() {
    if (mUsesTestFiles) {
        mCore.log.write("test cloud load would occur now.");
        return;
    }
    // The listener may register further keys from inside loadData, as inserting into a std::set
    // leaves its iterators valid.
    for (const std::string& key : tAutoLoadList) {
        if (isNewDataAvailable(key)) {
            mCore.log.write("new cloud save data available, loading key: " + key);
            loadData(key);
        }
    }
    nTimeOfLastLoad = nTotalElapsed;
}

void CloudSaves::loadTestFiles() {
    for (const std::string& key : tAutoLoadList) {
        const auto text = mCore.files.read(SaveLoad(mCore).getSaveDir() + key + ".txt");
        // loadData takes its text from this one buffer, so it has to be refilled right before each
        // call.
        sTestData = text ? *text : "";
        loadData(key);
    }
}

void CloudSaves::saveData(std::string_view key, const Value& table, const Value& /*unused*/) {
    if (!isEnabled()) {
        return;
    }
    const Result<std::string> json = encodeSave(table);
    if (!json) {
        mCore.log.Trace(TT_Error,
                        fmt::format("Couldn't save to cloud for key {}: {}", key, json.reason()));
        return;
    }
    nTimeOfLastSave = nTotalElapsed;
    if (mUsesTestFiles) {
        mCore.log.write(fmt::format("test cloudsave with key: '{}' and data:\n{}\n\n", key, *json));
        return;
    }
    mCore.log.write(fmt::format("saving to cloud for key: {}, time of save: {}", key,
                                formatNumber(nTotalElapsed)));
    mStore->write(key, *json);
}

Value CloudSaves::loadData(std::string_view key, bool bAutoloadThisLater) {
    // Registered even when the key holds nothing yet, so that a later poll can pick up data that
    // arrives.
    if (bAutoloadThisLater) {
        tAutoLoadList.emplace(key);
    }
    Value table;
    if (isDataAvailable(key)) {
        const std::string text = mUsesTestFiles ? sTestData.value_or("") : mStore->read(key);
        mCore.log.write(fmt::format("cloud save loaded table:\n\n{}\n\n", text));
        if (const Result<Value> decoded = decodeSave(text)) {
            table = *decoded;
        }
        nTimeOfLastLoad = static_cast<double>(mCore.clock.calendarTime());
    }

    if (rListener != nullptr && table.isTable()) {
        mCore.log.write("cloud saves firing onLoad event!");
        rListener->onCloudSaveLoaded(key, table);
    } else {
        mCore.log.write("no onLoad listener for cloud save load? or tData is nil: " +
                        table.toString());
    }
    return table;
}

bool CloudSaves::isDataAvailable(std::string_view key) const {
    // Without test files isEnabled is true only if there is a store, so it guards the null
    // pointer.
    return mUsesTestFiles ? sTestData.has_value() : isEnabled() && mStore->hasData(key);
}

bool CloudSaves::isNewDataAvailable(std::string_view key) const {
    return mUsesTestFiles ? sTestData.has_value() : isEnabled() && mStore->hasNewData(key);
}

}  // namespace lumenfold::CVCommon
