#pragma once

#include <optional>
#include <string>

#include "library/online/clients/ServicePoller.h"

namespace lumenfold::CVCommon {

/// Fetches what customer service wants the application to grant the player of this device. The
/// application takes the requests over when it likes, grants them, and clears them.
class NetCustomerService {
public:
    explicit NetCustomerService(const ServicePoller::Dependencies& network);

    void init(const std::string& url, const std::optional<std::string>& clientKey = {},
              PollSchedule schedule = {});
    /// Makes the pending requests, if there are any, the ones to grant.
    void checkRequests();
    /// Drops the requests, the pending ones too.
    void clearRequests();
    /// Ends the polling and drops all requests.
    void shutdown();

    /// Whatever the service sent, normally a list. Both are absent while there are none.
    const Value& requests() const { return mRequests; }
    const Value& pendingRequests() const { return mPendingRequests; }

private:
    bool takeReply(const Value& reply);

    const host::Environment& mEnvironment;
    Value mRequests;
    Value mPendingRequests;
    ServicePoller mPoller;
};

}  // namespace lumenfold::CVCommon
