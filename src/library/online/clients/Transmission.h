#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/Value.h"

namespace lumenfold::CVCommon {

/// The failures after which a request is still tried once more.
inline constexpr int kMAX_FAILURES_NORMAL = 5;
inline constexpr int kMAX_FAILURES_CRITICAL = 10;

/// One request in the queue of `Analytics`.
struct Transmission {
    enum class Type { internal, stats, apsalar_start, apsalar_event };

    /// The record of the queue file.
    Value toValue() const;
    /// Empty for a record that is malformed or of an unknown type.
    static std::optional<Transmission> fromValue(const Value& record);

    /// Whether it goes to the telemetry service, not to the analytics service.
    bool isTelemetry() const { return type == Type::internal || type == Type::stats; }

    /// Without what is added when it is sent, the client key among that.
    std::string url;
    /// The calendar time at which it was queued.
    std::int64_t time = 0;
    std::string sessionId;
    Type type = Type::internal;
    int failures = 0;
    int maxFailures = kMAX_FAILURES_NORMAL;
};

}  // namespace lumenfold::CVCommon
