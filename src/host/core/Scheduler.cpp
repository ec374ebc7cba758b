/*
 * Runs coroutines by turns. `start` files a task, and `advance` moves the time on and calls
 * `resume` for each task that is due. When the task awaits a `Wait`, control comes back through
 * `suspend`, which notes the coroutine to resume and the time. `mCurrent` tells `suspend` whose
 * wait it is, and is set only while a task runs. Handles hold weak pointers, and a stopped task
 * stays listed until `advance` sweeps it out.
 */
#include "host/core/Scheduler.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace lumenfold::host {
namespace {

/// A wait of a whole number of steps ends with that step, however their sum is rounded.
constexpr double kTimeTolerance = 1e-9;

}  // namespace

struct RunningTask {
    /// Absent once the task has ended or been stopped.
    std::optional<Task> root;
    /// The innermost of the tasks that the root is waiting for.
    std::coroutine_handle<> waiter;
    double wakeTime = 0.0;
    // A coroutine must not be destroyed while it runs. `stop` then only sets the flag, and
    // `resume` destroys the task once it has suspended.
    bool isExecuting = false;
    bool isStopped = false;

    void stop() {
        // The flag comes first: a local of the task may hold this task's own handle.
        if (!std::exchange(isStopped, true) && !isExecuting) {
            root.reset();
        }
    }
};

TaskHandle& TaskHandle::operator=(TaskHandle&& other) noexcept {
    // Without this check, assigning a handle to itself would stop its task.
    if (this != &other) {
        stop();
        mTask = std::move(other.mTask);
    }
    return *this;
}

bool TaskHandle::isRunning() const {
    const auto task = mTask.lock();
    return task && !task->isStopped;
}

void TaskHandle::stop() {
    if (const auto task = std::exchange(mTask, {}).lock()) {
        task->stop();
    }
}

Scheduler::Scheduler() = default;

Scheduler::~Scheduler() {
    // Each task leaves the list before it is stopped, because the destructors of its locals may
    // call back into the scheduler and change the list.
    while (!mTasks.empty()) {
        const auto task = std::move(mTasks.back());
        mTasks.pop_back();
        task->stop();
    }
}

TaskHandle Scheduler::start(Task task) {
    const auto running = mTasks.emplace_back(std::make_shared<RunningTask>());
    // Read before the move below, which empties `task.mHandle`.
    running->waiter = task.mHandle;
    running->root.emplace(std::move(task));
    return TaskHandle(running);
}

TaskHandle Scheduler::startTimer(double delay, bool repeat, std::function<void()> callback) {
    return start(runTimer(mElapsedTime + delay, repeat ? std::optional(delay) : std::nullopt,
                          std::move(callback)));
}

int Scheduler::taskCount() const {
    return static_cast<int>(
        std::ranges::count_if(mTasks, [](const auto& task) { return !task->isStopped; }));
}

void Scheduler::advance(double seconds) {
    if (mCurrent != nullptr) {
        throw std::logic_error("a task cannot run a frame");
    }
    mElapsedTime += seconds;
    // By index, because a task may start others.
    for (std::size_t i = 0; i < mTasks.size(); ++i) {  // NOLINT(modernize-loop-convert)
        // The reference survives growth of `mTasks`, since the list holds pointers.
        RunningTask& task = *mTasks[i];
        if (!task.isStopped && task.wakeTime <= mElapsedTime + kTimeTolerance) {
            resume(task);
        }
    }
    std::erase_if(mTasks, [](const auto& task) { return task->isStopped; });
}

void Scheduler::suspend(std::coroutine_handle<> waiter, double seconds) {
    if (mCurrent == nullptr) {
        throw std::logic_error("only a task of this scheduler can wait on it");
    }
    // The waiter may be a task nested inside the root, so the next turn resumes it directly.
    mCurrent->waiter = waiter;
    mCurrent->wakeTime = mElapsedTime + seconds;
}

void Scheduler::resume(RunningTask& task) {
    mCurrent = &task;
    task.isExecuting = true;
    task.waiter.resume();
    task.isExecuting = false;
    mCurrent = nullptr;

    const Task::Handle root = task.root->mHandle;
    if (root.done() || task.isStopped) {
        // Copied out first, because the promise that holds it goes with the coroutine.
        const std::exception_ptr exception = root.promise().exception;
        task.isStopped = true;
        task.root.reset();
        if (exception) {
            std::rethrow_exception(exception);
        }
    }
}

Task Scheduler::runTimer(double dueTime, std::optional<double> period,
                         std::function<void()> callback) {
    // Even a sleep of 0 seconds lasts until the next frame, so a timer that is already due skips
    // it.
    if (dueTime > mElapsedTime + kTimeTolerance) {
        co_await sleep(dueTime - mElapsedTime);
    }
    callback();
    while (period) {
        // Counting from the due time keeps delays from adding up. With a period of 0.1 and frames
        // of 0.04, the first call comes at 0.12, and the next is still due at 0.2, not 0.22.
        dueTime += *period;
        co_await sleep(dueTime - mElapsedTime);
        callback();
    }
}

}  // namespace lumenfold::host
