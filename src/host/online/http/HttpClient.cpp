/*
 * Bridges two threads: a request runs on the transfer thread, while a scheduler task polls it once
 * a frame and passes the response to the caller.
 */
#include "host/online/http/HttpClient.h"

#include "host/online/http/Transfer.h"
#include "host/online/http/TransferThread.h"

namespace lumenfold::host {
namespace {

/// A share in a transfer that abandons the transfer when it goes.
using Interest = std::shared_ptr<Transfer>;

// The transfer thread holds a share of its own, so dropping this pointer can't destroy a running
// transfer. The deleter keeps another share and just raises the flag, which has no effect on a
// transfer that has ended.
Interest takeInterest(const std::shared_ptr<Transfer>& transfer) {
    return {transfer.get(), [transfer](Transfer*) { transfer->abandon(); }};
}

Task deliver(Scheduler& scheduler, Interest transfer, HttpClient::Completion completion) {
    do {
        // Waiting before the first check keeps `completion` from running inside `get`.
        co_await scheduler.nextFrame();
    } while (!transfer->hasEnded());
    completion(transfer->response());
}

}  // namespace

HttpClient::HttpClient(Scheduler& scheduler) : HttpClient(scheduler, Settings{}) {}

HttpClient::HttpClient(Scheduler& scheduler, Settings settings)
    : mScheduler(scheduler),
      mSettings(std::move(settings)),
      mThread(std::make_unique<TransferThread>()) {}

HttpClient::~HttpClient() = default;

TaskHandle HttpClient::get(const std::string& url, double timeout, Completion completion) {
    const auto transfer = std::make_shared<Transfer>(url, timeout, mSettings);
    mThread->add(transfer);
    return mScheduler.start(deliver(mScheduler, takeInterest(transfer), std::move(completion)));
}

void HttpClient::waitUntilIdle() {
    mThread->waitUntilIdle();
}

}  // namespace lumenfold::host
