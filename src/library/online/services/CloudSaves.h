#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "base/Value.h"

namespace lumenfold::host {
class CloudStore;
struct Core;
}  // namespace lumenfold::host

namespace lumenfold::CVCommon {

/// Mirrors tables to the platform's cloud store, and loads those that another device has changed.
/// Without a store, or with one that is turned off, nothing is stored and nothing is found.
class CloudSaves {
public:
    class Listener {
    public:
        virtual ~Listener() = default;
        virtual void onCloudSaveLoaded(std::string_view key, const Value& table) = 0;
    };

    /// The test switch. While it is on, "<key>.txt" in the save folder stands in for the store's
    /// text, arriving late as from another device, and saves are only logged.
    static constexpr bool kENABLE_TEST_CLOUDSAVE = false;

    /// `store` is null where the platform has none.
    CloudSaves(const host::Core& core, host::CloudStore* store,
               bool useTestFiles = kENABLE_TEST_CLOUDSAVE)
        : mCore(core), mStore(store), mUsesTestFiles(useTestFiles) {}

    bool isEnabled() const;
    /// Whether the store could be started. Only automatic loading needs a listener.
    bool init(Listener* listener = nullptr);
    void shutdown();
    /// Drives automatic loading.
    void update(double elapsedSeconds);

    /// A table that cannot be encoded is logged, and the key keeps what it held. The last argument
    /// has no effect.
    void saveData(std::string_view key, const Value& table, const Value& /*unused*/ = {});
    /// The table under the key, which the listener is given too; absent when there is none.
    Value loadData(std::string_view key, bool bAutoloadThisLater = false);

    bool isDataAvailable(std::string_view key) const;
    bool isNewDataAvailable(std::string_view key) const;

    /// In the seconds that `update` has counted; absent before the first.
    std::optional<double> timeOfLastSave() const { return nTimeOfLastSave; }
    /// The calendar time after a load, and the seconds that `update` has counted after a poll.
    std::optional<double> timeOfLastLoad() const { return nTimeOfLastLoad; }

private:
    static constexpr double kTIME_BETWEEN_CLOUD_AUTO_POLLS = 5.0;

    void poll();
    void loadTestFiles();

    const host::Core& mCore;
    host::CloudStore* mStore;
    bool mUsesTestFiles;

    std::set<std::string, std::less<>> tAutoLoadList;
    double nTotalElapsed = 0.0;
    double nTimeUntilNextCloudLoad = kTIME_BETWEEN_CLOUD_AUTO_POLLS;
    std::optional<double> nTimeOfLastLoad;
    std::optional<double> nTimeOfLastSave;
    Listener* rListener = nullptr;
    std::optional<std::string> sTestData;
};

}  // namespace lumenfold::CVCommon
