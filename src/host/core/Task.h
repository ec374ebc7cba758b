#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace lumenfold::host {

/// A coroutine of the script thread. It does nothing until it is started by `Scheduler::start` or
/// awaited by another task, which goes on when this one has returned.
///
/// A task that is stopped is destroyed where it waits, with every task that it is waiting for, so
/// that their locals clean up. Arguments that it takes by reference must outlive it.
class [[nodiscard]] Task {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        /// Hands control to the awaiting task, or back to the scheduler.
        struct FinalAwaiter : std::suspend_always {
            std::coroutine_handle<> await_suspend(Handle self) const noexcept {
                return self.promise().continuation;
            }
        };

        Task get_return_object() { return Task(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        FinalAwaiter final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { exception = std::current_exception(); }

        std::coroutine_handle<> continuation = std::noop_coroutine();
        std::exception_ptr exception;
    };

    Task(Task&& other) noexcept : mHandle(std::exchange(other.mHandle, {})) {}
    Task& operator=(Task&&) = delete;
    ~Task() {
        if (mHandle) {
            mHandle.destroy();
        }
    }

    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) const noexcept {
        mHandle.promise().continuation = caller;
        return mHandle;
    }
    void await_resume() const {
        if (mHandle.promise().exception) {
            std::rethrow_exception(mHandle.promise().exception);
        }
    }

private:
    friend class Scheduler;

    explicit Task(Handle handle) : mHandle(handle) {}

    Handle mHandle;
};

}  // namespace lumenfold::host
