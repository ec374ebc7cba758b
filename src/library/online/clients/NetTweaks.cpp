/*
 * Polls a server for tuning values and keeps them as pending until the application applies them.
 * Each accepted reply also goes to a cache file, from which the next start takes its first active
 * values.
 */
#include "library/online/clients/NetTweaks.h"

#include <utility>

#include "host/online/http/Query.h"

namespace lumenfold::CVCommon {

NetTweaks::NetTweaks(const Log& log, const host::Files& files,
                     const ServicePoller::Dependencies& network)
    : mEnvironment(network.environment),
      mCache(log, files, mEnvironment.documentFolder + "/net.twk"),
      mPoller(network, std::bind_front(&NetTweaks::takeReply, this)) {}

void NetTweaks::init(const std::string& url, const std::optional<std::string>& clientKey,
                     PollSchedule schedule) {
    // Without a usable cache the active values are absent until a reply has come and been applied.
    mTweaks = mCache.load().value_or(Value());

    // Servers expect the "&" before the first pair too.
    std::string address = url + "?";
    // With the key "k1" and the version "2.0" the address ends in "?&clientkey=k1&buildId=2.0".
    if (clientKey) {
        address += "&clientkey=" + host::percentEncode(*clientKey);
    }
    if (!mEnvironment.appVersion.empty()) {
        address += "&buildId=" + host::percentEncode(mEnvironment.appVersion);
    }
    mPoller.start(std::move(address), schedule);
}

void NetTweaks::updateTweaks() {
    if (!mPendingTweaks.isAbsent()) {
        mTweaks = deepCopy(std::exchange(mPendingTweaks, {}));
    }
}

void NetTweaks::shutdown() {
    // Stopping the poller first keeps a late reply from setting pending values again.
    mPoller.shutdown();
    mTweaks = {};
    mPendingTweaks = {};
}

bool NetTweaks::takeReply(const Value& reply, const std::string& body) {
    mPendingTweaks = reply;
    // The body is stored as it came; the poller passes on only what parsed as JSON.
    mCache.save(body);
    return true;
}

}  // namespace lumenfold::CVCommon
