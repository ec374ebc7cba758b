/*
 * Measures scopes by their lifetime: the constructor notes the start, and the destructor hands the
 * difference to `add`, which searches the list for the name and appends a new total if there is
 * none. A nested scope's time also counts towards the scope around it.
 */
#include "host/core/Profiler.h"

#include <algorithm>
#include <chrono>

namespace lumenfold::host {
namespace {

double realSeconds() {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration<double>(now).count();
}

}  // namespace

Profiler::Scope::Scope(Profiler& profiler, std::string_view name)
    : mProfiler(profiler.isEnabled() ? &profiler : nullptr), mName(name) {
    // Whether to measure is settled here. A scope that began while the profiler was enabled is
    // still added if it gets disabled before the end.
    if (mProfiler != nullptr) {
        mStart = realSeconds();
    }
}

Profiler::Scope::~Scope() {
    if (mProfiler != nullptr) {
        mProfiler->add(mName, realSeconds() - mStart);
    }
}

void Profiler::add(std::string_view name, double seconds) {
    const auto known = std::ranges::find(mTotals, name, &Total::name);
    Total& total = known != mTotals.end() ? *known : mTotals.emplace_back(Total{.name = name});
    total.seconds += seconds;
    ++total.calls;
}

}  // namespace lumenfold::host
