#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include <curl/curl.h>

namespace lumenfold::host {

class Transfer;

/// Carries out any number of transfers side by side, and sleeps while there are none.
class TransferThread {
public:
    TransferThread();
    TransferThread(const TransferThread&) = delete;
    TransferThread& operator=(const TransferThread&) = delete;
    /// Ends the transfers that are left, as failed.
    ~TransferThread();

    void add(std::shared_ptr<Transfer> transfer);
    void waitUntilIdle();

private:
    void run();
    /// Sleeps until there is work. False when the thread is to end.
    bool takeArrivals();
    void endFinished();
    void end(Transfer& transfer, CURLcode result);

    CURLM* mMulti = nullptr;
    /// Only the thread touches these.
    std::vector<std::shared_ptr<Transfer>> mRunning;

    std::mutex mMutex;
    std::condition_variable mChanged;
    std::vector<std::shared_ptr<Transfer>> mArrivals;
    int mUnendedCount = 0;
    bool mIsClosing = false;

    std::thread mThread;
};

}  // namespace lumenfold::host
