#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace lumenfold::host {

/// Adds up the real time spent in named scopes, while it is enabled.
class Profiler {
public:
    struct Total {
        std::string_view name;
        double seconds = 0.0;
        int calls = 0;
    };

    /// Times its own life. `name` must outlive the profiler, as a literal does.
    class [[nodiscard]] Scope {
    public:
        Scope(Profiler& profiler, std::string_view name);
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        ~Scope();

    private:
        Profiler* mProfiler;
        std::string_view mName;
        double mStart = 0.0;
    };

    void setEnabled(bool enabled) { mEnabled = enabled; }
    bool isEnabled() const { return mEnabled; }
    /// In the order in which the scopes first ended.
    std::span<const Total> totals() const { return mTotals; }
    void reset() { mTotals.clear(); }

private:
    void add(std::string_view name, double seconds);

    bool mEnabled = false;
    std::vector<Total> mTotals;
};

}  // namespace lumenfold::host
