#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/Value.h"
#include "host/core/Environment.h"
#include "host/online/http/HttpClient.h"

namespace lumenfold::CVCommon {

/// Seconds.
struct PollSchedule {
    double pollInterval = 600.0;
    /// Lets the system settle its view of the network after start-up.
    double initialDelay = 1.0;
};

/// Asks one address for JSON again and again, whenever the network is up.
class ServicePoller {
public:
    struct Dependencies {
        const host::Environment& environment;
        host::Scheduler& scheduler;
        host::HttpClient& http;
    };

    /// Is given each reply of status 200 that is JSON, decoded and as it came, and answers whether
    /// it took it. Replies to requests older than one that it took are kept from it.
    using ReplyHandler = std::function<bool(const Value& reply, const std::string& body)>;

    ServicePoller(const Dependencies& uses, ReplyHandler onReply)
        : mUses(uses), mOnReply(std::move(onReply)) {}
    ServicePoller(const ServicePoller&) = delete;
    ServicePoller& operator=(const ServicePoller&) = delete;

    /// Takes the place of any polling so far.
    void start(std::string address, PollSchedule schedule);
    /// Ends the polling and forgets the requests in flight.
    void shutdown();

private:
    host::Task poll(std::string address, PollSchedule schedule);
    void httpFinish(long requestNumber, const host::HttpResponse& response);

    Dependencies mUses;
    ReplyHandler mOnReply;
    long mRequestCount = 0;
    long mNewestTaken = 0;
    /// A request does not wait for the one before it.
    std::vector<host::TaskHandle> httpTasks;
    host::TaskHandle mPollTask;
};

}  // namespace lumenfold::CVCommon
