#include "library/online/clients/Analytics.h"

#include <fmt/core.h>

#include "base/Json.h"
#include "base/Log.h"
#include "host/online/http/Crypto.h"

namespace lumenfold::CVCommon {
namespace {

using Type = Transmission::Type;

constexpr std::string_view kEndSession = "end_session";
constexpr const char* kNoData = "null";

/// The services know only phones.
std::string reportedBrand(const std::string& osBrand) {
    return osBrand == "Linux" || osBrand == "OSX" || osBrand == "Windows" ? "iOS" : osBrand;
}

}  // namespace

Analytics::Analytics(const Dependencies& uses)
    : mUses(uses), mStore(mUses.log, mUses.files, mUses.worker, mUses.environment.documentFolder) {}

void Analytics::init(AnalyticsServices services) {
    if (initialized) {
        return;
    }
    initialized = true;
    mServices = std::move(services);
    sessionStartTime = lastStatSendTime = now();
    sessionId = host::newGuid();
    osBrand = reportedBrand(mUses.environment.osBrand);

    mStore.loadData(mServices);
    lastSaveTime = now();
    pushThread = mUses.scheduler.start(runSender());
}

void Analytics::start() {
    if (initialized) {
        telemSendFullStats();
        apsalarStart();
        sessionStart();
    }
}

void Analytics::shutdown() {
    if (!initialized) {
        return;
    }
    apsalarEnd();
    sessionEnd();
    mStore.saveData(false);
    pushThread.stop();
    httpTask.stop();
    initialized = false;
}

void Analytics::suspend() {
    if (initialized) {
        shutdown();
        suspended = true;
    }
}

void Analytics::resume() {
    if (suspended) {
        init(mServices);
        suspended = false;
    }
}

void Analytics::logEvent(std::string_view name, const Value& data) {
    if (!initialized) {
        return;
    }
    const Result<std::string> json = writeJson(data);
    if (!json) {
        mUses.log.Trace(TT_Warning, fmt::format("Ignoring the event {}: {}", name, json.reason()));
        return;
    }
    ++nTotalEventCalls;
    logTelemStats();
    telemEvent(name, *json);
    apsalarEvent(name, *json);
}

void Analytics::logStat(std::string_view name, const Value& value) {
    if (initialized) {
        mStore.setStat(name, value);
    }
}

void Analytics::incrStat(std::string_view name, double amount) {
    if (!initialized) {
        return;
    }
    const Value& current = mStore.stats()[name];
    if (!current.isAbsent() && !current.isNumber()) {
        mUses.log.Trace(TT_Warning,
                        fmt::format("Cannot add to the statistic {}: it is no number", name));
        return;
    }
    logStat(name, current.numberOr(0.0) + amount);
}

bool Analytics::apsalarStart() {
    if (!mServices.canSign()) {
        return false;
    }
    const host::Environment& device = mUses.environment;
    host::Query query{{"a", *mServices.apsalarApiKey},
                      {"av", device.appVersion},
                      {"i", device.appId},
                      {"n", device.appDisplayName},
                      {"p", osBrand},
                      {"rt", "json"},
                      {"s", sessionId},
                      {"u", device.deviceId},
                      {"v", device.osVersion}};
    if (osBrand == "Android") {
        query.insert(query.end(), {{"ab", device.cpuAbi},
                                   {"br", device.deviceBrand},
                                   {"de", device.deviceName},
                                   {"ma", device.deviceManufacturer},
                                   {"mo", device.deviceModel},
                                   {"pr", device.deviceProduct}});
    }
    transmitData(mServices.apsalarUrl(Type::apsalar_start, query), Type::apsalar_start,
                 kMAX_FAILURES_CRITICAL);
    return true;
}

bool Analytics::apsalarEvent(std::string_view name, const std::string& json) {
    if (!mServices.canSign()) {
        return false;
    }
    const host::Query query{{"a", *mServices.apsalarApiKey},
                            {"e", json},
                            {"i", mUses.environment.appId},
                            {"n", std::string(name)},
                            {"p", osBrand},
                            {"rt", "json"},
                            {"s", sessionId},
                            {"t", std::to_string(now() - sessionStartTime)},
                            {"u", mUses.environment.deviceId}};
    transmitData(mServices.apsalarUrl(Type::apsalar_event, query), Type::apsalar_event,
                 name == kEndSession ? kMAX_FAILURES_CRITICAL : kMAX_FAILURES_NORMAL);
    return true;
}

bool Analytics::apsalarEnd() {
    return apsalarEvent(kEndSession, kNoData);
}

void Analytics::sessionStart() {
    const host::Environment& device = mUses.environment;
    telemEvent("start_session", *writeJson(Value::record({{"osbrand", osBrand},
                                                          {"osver", device.osVersion},
                                                          {"appver", device.appVersion},
                                                          {"appbld", device.appBuild},
                                                          {"appid", device.appId}})));
}

void Analytics::sessionEnd() {
    telemEvent(kEndSession, kNoData);
}

void Analytics::telemEvent(std::string_view name, const std::string& json) {
    if (bTrackInternalTelemetry) {
        const host::Query query{{"player_id", mUses.environment.deviceId},
                                {"event", std::string(name)},
                                {"data", json}};
        transmitData(mServices.telemetryUrl(query), Type::internal, kMAX_FAILURES_NORMAL);
    }
}

void Analytics::telemSendFullStats() {
    if (!mStore.stats().table()->empty()) {
        const host::Query query{{"player_id", mUses.environment.deviceId},
                                {"allstats", *writeJson(mStore.stats())}};
        transmitData(mServices.telemetryUrl(query), Type::stats, kMAX_FAILURES_CRITICAL);
    }
    lastStatSendTime = now();
}

void Analytics::logTelemStats() {
    const double minutes = mUses.scheduler.elapsedTime() / 60.0;
    if (minutes > 0.0) {
        logStat("http_rpm", nTotalHTTPReqs / minutes);
        logStat("evts_pm", nTotalEventCalls / minutes);
    }
}

void Analytics::transmitData(std::string url, Type type, int maxFailures) {
    mStore.push({.url = std::move(url),
                 .time = now(),
                 .sessionId = sessionId,
                 .type = type,
                 .maxFailures = maxFailures});
}

}  // namespace lumenfold::CVCommon
