/*
 * Hands jobs from the posting thread to one background thread and carries their completions back.
 * A single mutex guards both lists and the closing flag. post() appends a job, work() runs the
 * front one unlocked, and deliver() or finish() then runs the stored completions on its caller's
 * thread.
 */
#include "host/core/Worker.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace lumenfold::host {

struct Worker::Queue {
    std::mutex mutex;
    std::condition_variable changed;
    /// The job that is running stays at the front until it has ended.
    std::deque<Job> jobs;
    std::vector<Completion> completions;
    bool isClosing = false;
    std::thread thread;

    void work() {
        std::unique_lock lock(mutex);
        while (true) {
            changed.wait(lock, [this] { return isClosing || !jobs.empty(); });
            // Waking with nothing queued means closing, so jobs still waiting at that moment run
            // before the thread ends.
            if (jobs.empty()) {
                return;
            }
            Job job = std::move(jobs.front());
            lock.unlock();
            // The exchange lets what the job captured be destroyed here, while unlocked and before
            // the job counts as ended.
            Completion completion = std::exchange(job, nullptr)();
            lock.lock();
            if (completion) {
                completions.push_back(std::move(completion));
            }
            // Popped only after the completion is stored, so finish() cannot see an empty queue
            // and miss it.
            jobs.pop_front();
            changed.notify_all();
        }
    }
};

Worker::Worker() : mQueue(std::make_unique<Queue>()) {}

Worker::~Worker() {
    {
        const std::lock_guard lock(mQueue->mutex);
        mQueue->isClosing = true;
    }
    mQueue->changed.notify_all();
    if (mQueue->thread.joinable()) {
        mQueue->thread.join();
    }
}

void Worker::post(Job job) {
    {
        const std::lock_guard lock(mQueue->mutex);
        mQueue->jobs.push_back(std::move(job));
    }
    mQueue->changed.notify_all();
    if (!mQueue->thread.joinable()) {
        mQueue->thread = std::thread(&Queue::work, mQueue.get());
    }
}

void Worker::deliver() {
    std::vector<Completion> completions;
    {
        const std::lock_guard lock(mQueue->mutex);
        // Taken out under the lock but run without it, so a completion may itself call post().
        completions.swap(mQueue->completions);
    }
    for (const Completion& completion : completions) {
        completion();
    }
}

void Worker::finish() {
    {
        std::unique_lock lock(mQueue->mutex);
        mQueue->changed.wait(lock, [this] { return mQueue->jobs.empty(); });
    }
    deliver();
}

}  // namespace lumenfold::host
