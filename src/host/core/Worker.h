#pragma once

#include <functional>
#include <memory>

namespace lumenfold::host {

/// A background thread for loads and writes. Jobs run one at a time in the order of their posting;
/// what comes of them reaches the script thread from the frame loop.
class Worker {
public:
    /// Runs on the script thread. It must cope with the poster being gone by then.
    using Completion = std::function<void()>;
    /// Runs on the background thread, so it may touch only what it owns. It may return nothing.
    using Job = std::function<Completion()>;

    Worker();
    /// Finishes the posted jobs, so that no write is lost, and drops their completions.
    ~Worker();

    void post(Job job);

    /// Runs the completions of the jobs that have ended.
    void deliver();
    /// Waits for every posted job, then delivers.
    void finish();

private:
    struct Queue;
    std::unique_ptr<Queue> mQueue;
};

}  // namespace lumenfold::host
