#pragma once

#include <optional>
#include <string>

#include "library/online/clients/JsonFile.h"
#include "library/online/clients/ServicePoller.h"

namespace lumenfold::CVCommon {

/// Tuning values from a server, so that they can change without a new build. The latest reply
/// waits until the application applies it, and is cached for the next start.
class NetTweaks {
public:
    NetTweaks(const Log& log, const host::Files& files, const ServicePoller::Dependencies& network);

    /// Takes the cached values at once, and starts polling.
    void init(const std::string& url, const std::optional<std::string>& clientKey = {},
              PollSchedule schedule = {});
    /// Makes the pending values, if there are any, the active ones. Call it where that is safe.
    void updateTweaks();
    /// Ends the polling and drops all values.
    void shutdown();

    /// Whatever the service sent, normally a record. Both are absent while there is none.
    const Value& tweaks() const { return mTweaks; }
    const Value& pendingTweaks() const { return mPendingTweaks; }

    const std::string& getTweakFile() const { return mCache.path(); }

private:
    bool takeReply(const Value& reply, const std::string& body);

    const host::Environment& mEnvironment;
    Value mTweaks;
    Value mPendingTweaks;
    JsonFile mCache;
    ServicePoller mPoller;
};

}  // namespace lumenfold::CVCommon
