/*
 * Converts a queued request to the record kept in the queue file and back. Writing stores the
 * fields as they are, whereas reading checks each of them first and gives nothing if one is
 * unsound.
 */
#include "library/online/clients/Transmission.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace lumenfold::CVCommon {
namespace {

/// In the order of `Transmission::Type`.
constexpr std::array<std::string_view, 4> kTypeNames{"internal", "stats", "apsalar_start",
                                                     "apsalar_event"};

/// Far beyond any real time or count, and far within what their types hold.
constexpr double kLatestTime = 1e15;
constexpr double kMostFailures = 1e6;

bool isWholeUpTo(const Value& value, double highest) {
    // Anything that is not a number, a missing field included, becomes -1 and fails the range
    // check. A number such as 2.5 fails because its floor is 2.
    const double number = value.numberOr(-1.0);
    return number >= 0.0 && number <= highest && number == std::floor(number);
}

}  // namespace

Value Transmission::toValue() const {
    // The type is stored by name, so the file does not depend on the numbers of the enumerators.
    return Value::record({{"url", url},
                          {"time", time},
                          {"sessionId", sessionId},
                          {"type", kTypeNames.at(static_cast<std::size_t>(type))},
                          {"failures", failures},
                          {"maxFailures", maxFailures}});
}

std::optional<Transmission> Transmission::fromValue(const Value& record) {
    const auto* const type = std::find(kTypeNames.begin(), kTypeNames.end(), record["type"].text());
    // The oldest queue files have no limits.
    const Value limit =
        record["maxFailures"].isAbsent() ? Value(kMAX_FAILURES_NORMAL) : record["maxFailures"];
    // These checks are what allows the number() and integer() results below to be dereferenced
    // without a test. A new numeric field needs its own check here.
    if (type == kTypeNames.end() || !record["url"].isText() || !record["sessionId"].isText() ||
        !isWholeUpTo(record["time"], kLatestTime) ||
        !isWholeUpTo(record["failures"], kMostFailures) || !isWholeUpTo(limit, kMostFailures)) {
        return std::nullopt;
    }
    // The position of the name becomes the enumerator: "apsalar_start" is at index 2, the value of
    // Type::apsalar_start. Reordering only one of the two lists would change the type of stored
    // records.
    return Transmission{.url = record["url"].textOr(""),
                        .time = static_cast<std::int64_t>(*record["time"].number()),
                        .sessionId = record["sessionId"].textOr(""),
                        .type = static_cast<Type>(type - kTypeNames.begin()),
                        .failures = *record["failures"].integer(),
                        .maxFailures = *limit.integer()};
}

}  // namespace lumenfold::CVCommon
