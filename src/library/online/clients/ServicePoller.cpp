/*
 * Sends a request at each interval while there is a connection, without waiting for earlier ones,
 * and hands usable replies to the owner's handler. Requests are numbered, so that a slow reply
 * cannot replace a newer one.
 */
#include "library/online/clients/ServicePoller.h"

#include "base/Json.h"
#include "library/kiln/Util.h"

namespace lumenfold::CVCommon {
namespace {

constexpr double kTimeout = 5.0;

}  // namespace

void ServicePoller::start(std::string address, PollSchedule schedule) {
    shutdown();
    mPollTask = mUses.scheduler.start(poll(std::move(address), schedule));
}

void ServicePoller::shutdown() {
    // The counters are not reset, so after a restart new requests still have higher numbers than
    // the newest reply taken.
    mPollTask.stop();
    httpTasks.clear();
}

host::Task ServicePoller::poll(std::string address, PollSchedule schedule) {
    co_await Util::sleep(mUses.scheduler, schedule.initialDelay);
    while (true) {
        if (mUses.environment.currentConnection() != host::ConnectionType::None) {
            std::erase_if(httpTasks, [](const auto& task) { return !task.isRunning(); });
            httpTasks.push_back(
                mUses.http.get(address, kTimeout,
                               std::bind_front(&ServicePoller::httpFinish, this, ++mRequestCount)));
        }
        co_await Util::sleep(mUses.scheduler, schedule.pollInterval);
    }
}

void ServicePoller::httpFinish(long requestNumber, const host::HttpResponse& response) {
    // If request 2 is taken before the reply to request 1 arrives, that reply is dropped, as 1 <
    // 2. Had the handler declined 2, the reply to 1 would still be offered.
    if (response.status != host::HttpResponse::kOk || requestNumber < mNewestTaken) {
        return;
    }
    const Result<Value> reply = parseJson(response.body);
    if (reply && !reply->isAbsent() && mOnReply(*reply, response.body)) {
        mNewestTaken = requestNumber;
    }
}

}  // namespace lumenfold::CVCommon
