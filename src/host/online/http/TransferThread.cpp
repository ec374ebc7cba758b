/*
 * Runs libcurl's multi interface on one thread. `add` queues a transfer under the mutex; the loop
 * takes the queue over, lets the library advance the running transfers, ends those that finished
 * or were abandoned, and then polls or sleeps. `mUnendedCount` covers a transfer from `add` to
 * `end`, and both the loop's sleep and `waitUntilIdle` depend on it.
 */
#include "host/online/http/TransferThread.h"

#include <algorithm>
#include <csignal>
#include <stdexcept>
#include <utility>

#include "host/online/http/Transfer.h"

namespace lumenfold::host {
namespace {

/// How soon a silent transfer that has been abandoned is noticed.
constexpr int kPollMilliseconds = 50;

/// Signals are for the script thread. Above all, a connection that the peer has closed must not end
/// the program.
void blockSignals() {
    sigset_t signals;
    sigfillset(&signals);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

}  // namespace

TransferThread::TransferThread() {
    mMulti = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK ? curl_multi_init() : nullptr;
    if (mMulti == nullptr) {
        throw std::runtime_error("the HTTP library cannot be started");
    }
    // Started last, because `run` uses the multi handle at once.
    mThread = std::thread(&TransferThread::run, this);
}

TransferThread::~TransferThread() {
    {
        const std::lock_guard lock(mMutex);
        mIsClosing = true;
    }
    mChanged.notify_all();
    // The loop can be waiting in two places: the condition variable wakes it when idle, and this
    // call breaks off its poll.
    curl_multi_wakeup(mMulti);
    mThread.join();
    curl_multi_cleanup(mMulti);
    curl_global_cleanup();
}

void TransferThread::add(std::shared_ptr<Transfer> transfer) {
    {
        const std::lock_guard lock(mMutex);
        mArrivals.push_back(std::move(transfer));
        ++mUnendedCount;
    }
    mChanged.notify_all();
    curl_multi_wakeup(mMulti);
}

void TransferThread::waitUntilIdle() {
    std::unique_lock lock(mMutex);
    mChanged.wait(lock, [this] { return mUnendedCount == 0; });
}

void TransferThread::run() {
    blockSignals();
    while (takeArrivals()) {
        int stillRunning = 0;
        curl_multi_perform(mMulti, &stillRunning);
        endFinished();
        if (!mRunning.empty()) {
            curl_multi_poll(mMulti, nullptr, 0, kPollMilliseconds, nullptr);
        }
    }
    for (const auto& transfer : mRunning) {
        end(*transfer, CURLE_ABORTED_BY_CALLBACK);
    }
}

bool TransferThread::takeArrivals() {
    std::unique_lock lock(mMutex);
    mChanged.wait(lock, [this] { return mIsClosing || mUnendedCount > 0; });
    // Arrivals are taken even when closing, so that `run` finds them in `mRunning` and fails them
    // too.
    const auto arrivals = std::exchange(mArrivals, {});
    const bool goesOn = !mIsClosing;
    lock.unlock();

    for (const auto& transfer : arrivals) {
        // A transfer whose set-up failed has a null handle, which the library refuses, so it ends
        // here as a failure.
        if (curl_multi_add_handle(mMulti, transfer->handle()) == CURLM_OK) {
            mRunning.push_back(transfer);
        } else {
            end(*transfer, CURLE_FAILED_INIT);
        }
    }
    return goesOn;
}

void TransferThread::endFinished() {
    int messagesLeft = 0;
    while (const CURLMsg* message = curl_multi_info_read(mMulti, &messagesLeft)) {
        const auto isMeant = [&](const auto& running) {
            return running->handle() == message->easy_handle;
        };
        end(**std::find_if(mRunning.begin(), mRunning.end(), isMeant), message->data.result);
    }
    for (const auto& transfer : mRunning) {
        // Transfers ended just above are still in the list; ending one twice would count it down
        // twice.
        if (transfer->isAbandoned() && !transfer->hasEnded()) {
            end(*transfer, CURLE_ABORTED_BY_CALLBACK);
        }
    }
    std::erase_if(mRunning, [](const auto& transfer) { return transfer->hasEnded(); });
}

void TransferThread::end(Transfer& transfer, CURLcode result) {
    // The handle must leave the multi handle first, as `Transfer::end` frees it. The count falls
    // last, so that whoever `waitUntilIdle` releases finds the transfer ended.
    curl_multi_remove_handle(mMulti, transfer.handle());
    transfer.end(result);
    {
        const std::lock_guard lock(mMutex);
        --mUnendedCount;
    }
    mChanged.notify_all();
}

}  // namespace lumenfold::host
