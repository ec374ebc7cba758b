/*
 * Polls a service for requests and holds them in two stages. A reply fills the pending slot,
 * replacing what was still waiting there, and the application moves it to the active slot when it
 * is ready.
 */
#include "library/online/clients/NetCustomerService.h"

#include <utility>

#include "host/online/http/Query.h"

namespace lumenfold::CVCommon {

NetCustomerService::NetCustomerService(const ServicePoller::Dependencies& network)
    : mEnvironment(network.environment),
      mPoller(network, [this](const Value& reply, const std::string& /*body*/) {
          return takeReply(reply);
      }) {}

void NetCustomerService::init(const std::string& url, const std::optional<std::string>& clientKey,
                              PollSchedule schedule) {
    host::Query query{{"player_id", mEnvironment.deviceId}};
    if (clientKey) {
        query.emplace_back("clientkey", *clientKey);
    }
    mPoller.start(url + "?" + host::encodeQuery(query), schedule);
}

void NetCustomerService::checkRequests() {
    // With nothing pending the active requests stay, so calling this repeatedly loses none.
    // Emptying the pending slot keeps one reply from being taken over twice.
    if (!mPendingRequests.isAbsent()) {
        mRequests = std::exchange(mPendingRequests, {});
    }
}

void NetCustomerService::clearRequests() {
    mRequests = {};
    mPendingRequests = {};
}

void NetCustomerService::shutdown() {
    // The polling ends first, so that no reply can fill the slots again after they are cleared.
    mPoller.shutdown();
    clearRequests();
}

bool NetCustomerService::takeReply(const Value& reply) {
    const Value& requests = reply["requests"];
    // Answering false leaves the poller's mark of the newest taken reply where it was.
    if (requests.isAbsent() || requests == false) {
        return false;
    }
    mPendingRequests = requests;
    return true;
}

}  // namespace lumenfold::CVCommon
