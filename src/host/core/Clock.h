#pragma once

#include <cstdint>

namespace lumenfold::host {

/// The source of time, handed to the host from outside.
class Clock {
public:
    virtual ~Clock() = default;

    /// Seconds since the clock was made.
    virtual double now() const = 0;
    /// Returns when `now` has reached `time`.
    virtual void waitUntil(double time) = 0;
    /// Whole seconds since the start of 1970, UTC.
    virtual std::int64_t calendarTime() const = 0;
    /// Whether time passes only in `waitUntil`. The host then lets no result depend on how fast
    /// another thread happens to run.
    virtual bool isVirtual() const = 0;
};

class SystemClock final : public Clock {
public:
    SystemClock();

    double now() const override;
    void waitUntil(double time) override;
    std::int64_t calendarTime() const override;
    bool isVirtual() const override { return false; }

private:
    std::int64_t mStartNanoseconds;
};

/// A clock that jumps to whatever time is waited for: runs are repeatable, and as fast as they can
/// be computed.
class VirtualClock final : public Clock {
public:
    /// The calendar time at which a virtual clock starts.
    static constexpr std::int64_t kCalendarStart = 1'700'000'000;

    double now() const override { return mNow; }
    void waitUntil(double time) override { mNow = time > mNow ? time : mNow; }
    std::int64_t calendarTime() const override {
        return kCalendarStart + static_cast<std::int64_t>(mNow);
    }
    bool isVirtual() const override { return true; }

private:
    double mNow = 0.0;
};

}  // namespace lumenfold::host
