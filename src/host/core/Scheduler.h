#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "host/core/Task.h"

namespace lumenfold::host {

struct RunningTask;

/// Owns a started task: dropping or replacing the handle stops it. Safe to use after the task has
/// ended and after the scheduler is gone.
class [[nodiscard]] TaskHandle {
public:
    TaskHandle() = default;
    TaskHandle(TaskHandle&&) noexcept = default;
    TaskHandle& operator=(TaskHandle&& other) noexcept;
    ~TaskHandle() { stop(); }

    bool isRunning() const;
    /// A task that stops itself runs on to its next wait and ends there.
    void stop();
    /// Lets the task run on without an owner, for as long as the scheduler lives.
    void detach() { mTask.reset(); }

private:
    friend class Scheduler;

    explicit TaskHandle(std::weak_ptr<RunningTask> task) : mTask(std::move(task)) {}

    std::weak_ptr<RunningTask> mTask;
};

/// The step clock and the cooperative tasks that run on it. Each frame it resumes every task whose
/// wait is over, once, in the order in which the tasks were started.
class Scheduler {
public:
    /// What `nextFrame` and `sleep` give a task to await.
    struct [[nodiscard]] Wait : std::suspend_always {
        Scheduler* scheduler;
        double seconds;

        void await_suspend(std::coroutine_handle<> waiter) const {
            scheduler->suspend(waiter, seconds);
        }
    };

    Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;
    ~Scheduler();

    /// The task takes its first turn after those started before it: in this frame when another
    /// task starts it, else in the next.
    TaskHandle start(Task task);

    /// Calls `callback` after `delay` seconds, and with `repeat` again after every further `delay`.
    TaskHandle startTimer(double delay, bool repeat, std::function<void()> callback);

    Wait nextFrame() { return {{}, this, 0.0}; }
    /// The wait ends with the first frame that lies `seconds` or more ahead.
    Wait sleep(double seconds) { return {{}, this, seconds}; }

    /// The seconds of all frames so far. It stands still within a frame.
    double elapsedTime() const { return mElapsedTime; }
    int taskCount() const;

    /// Runs one frame, `seconds` after the last. What a task throws comes out here.
    void advance(double seconds);

private:
    void suspend(std::coroutine_handle<> waiter, double seconds);
    void resume(RunningTask& task);
    Task runTimer(double dueTime, std::optional<double> period, std::function<void()> callback);

    std::vector<std::shared_ptr<RunningTask>> mTasks;
    RunningTask* mCurrent = nullptr;
    double mElapsedTime = 0.0;
};

}  // namespace lumenfold::host
