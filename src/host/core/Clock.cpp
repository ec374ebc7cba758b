/*
 * Measures running time on the steady clock, which changes to the system's time don't move, and
 * asks the system clock only for the calendar time.
 */
#include "host/core/Clock.h"

#include <chrono>
#include <thread>

namespace lumenfold::host {
namespace {

using Seconds = std::chrono::duration<double>;

std::int64_t steadyNanoseconds() {
    return std::chrono::nanoseconds(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

SystemClock::SystemClock() : mStartNanoseconds(steadyNanoseconds()) {}

double SystemClock::now() const {
    return Seconds(std::chrono::nanoseconds(steadyNanoseconds() - mStartNanoseconds)).count();
}

void SystemClock::waitUntil(double time) {
    // For a time already past the duration is negative, and sleep_for returns without sleeping.
    std::this_thread::sleep_for(Seconds(time - now()));
}

std::int64_t SystemClock::calendarTime() const {
    return std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
}

}  // namespace lumenfold::host
