#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "host/core/Clock.h"
#include "host/core/Environment.h"
#include "host/online/http/HttpClient.h"
#include "library/online/clients/AnalyticsStore.h"

namespace lumenfold::CVCommon {

/// Reports events and statistics to an analytics service and a telemetry service. Each report
/// becomes a request in a queue that outlasts the run; a task sends them one at a time, in bursts,
/// while the network is up.
class Analytics {
public:
    struct Dependencies {
        const Log& log;
        const host::Clock& clock;
        const host::Environment& environment;
        const host::Files& files;
        host::Worker& worker;
        host::Scheduler& scheduler;
        host::HttpClient& http;
    };

    /// Is given each reply of the telemetry service that has an "error".
    using ErrorCallback = std::function<void(const Value& reply)>;

    // Seconds.
    static constexpr double kHTTP_TIMEOUT = 5.0;
    static constexpr std::int64_t kSAVE_INTERVAL = 30;
    static constexpr double kSTAT_SEND_INTERVAL = 300.0;
    static constexpr double kACTIVE_WAIT_INTERVAL = 0.1;
    static constexpr double kIDLE_WAIT_INTERVAL = 10.0;

    static constexpr int kMAX_TRANSMISSIONS_BEFORE_IDLE = 10;

    explicit Analytics(const Dependencies& uses);

    /// Opens a session, loads what the last one left and starts sending. While a session is open
    /// it does nothing; while none is, `start` and the logging calls do nothing.
    void init(AnalyticsServices services);
    /// Queues the session's opening records. Call it once, after `init` and the settings.
    void start();
    /// Queues the session's closing records, saves at once and stops sending.
    void shutdown();
    /// `shutdown`, such that `resume` opens a new session, without opening records.
    void suspend();
    void resume();

    void logEvent(std::string_view name, const Value& data = {});
    void logStat(std::string_view name, const Value& value);
    /// A missing statistic counts as 0. One that is no number is logged and left alone.
    void incrStat(std::string_view name, double amount = 0.0);

    void setStatSendInterval(double seconds) { mStatSendInterval = seconds; }
    /// How often the sender looks whether its request has ended.
    void setActiveWaitInterval(double seconds) { mActiveWaitInterval = seconds; }
    /// The sender's pause after a burst, and while it can do nothing.
    void setIdleWaitInterval(double seconds) { mIdleWaitInterval = seconds; }
    void setMaxTransmissionsBeforeIdle(int count) { mMaxTransmissionsBeforeIdle = count; }
    /// The telemetry service can switch its events off and on too.
    void setInternalTelemetryEnabled(bool enabled) { bTrackInternalTelemetry = enabled; }
    void setInternalTelemetryErrorCallback(ErrorCallback callback) {
        fnInternalTelemError = std::move(callback);
    }

    bool isInitialized() const { return initialized; }
    const std::string& currentSessionId() const { return sessionId; }
    const AnalyticsStore& store() const { return mStore; }

private:
    // Queuing, in Analytics.cpp
    bool apsalarStart();
    bool apsalarEvent(std::string_view name, const std::string& json);
    bool apsalarEnd();
    void sessionStart();
    void sessionEnd();
    void telemEvent(std::string_view name, const std::string& json);
    void telemSendFullStats();
    void logTelemStats();
    void transmitData(std::string url, Transmission::Type type, int maxFailures);

    // Sending, in AnalyticsSender.cpp
    host::Task runSender();
    void doPeriodicWork();
    void sendHead();
    void httpFinish(const host::HttpResponse& response);
    void heedTelemetryError(const Value& reply);

    std::int64_t now() const { return mUses.clock.calendarTime(); }

    Dependencies mUses;
    AnalyticsServices mServices;
    AnalyticsStore mStore;

    bool initialized = false;
    bool suspended = false;
    std::string sessionId;
    std::string osBrand;
    std::int64_t sessionStartTime = 0;
    std::int64_t lastSaveTime = 0;
    std::int64_t lastStatSendTime = 0;

    double mStatSendInterval = kSTAT_SEND_INTERVAL;
    double mActiveWaitInterval = kACTIVE_WAIT_INTERVAL;
    double mIdleWaitInterval = kIDLE_WAIT_INTERVAL;
    int mMaxTransmissionsBeforeIdle = kMAX_TRANSMISSIONS_BEFORE_IDLE;
    bool bTrackInternalTelemetry = true;
    ErrorCallback fnInternalTelemError;

    int nTotalEventCalls = 0;
    int nTotalHTTPReqs = 0;
    int nTransmissionsSinceIdle = 0;
    /// The request for the head of the queue, while it is in flight.
    host::TaskHandle httpTask;
    host::TaskHandle pushThread;
};

}  // namespace lumenfold::CVCommon
