/*
 * Filters entries by level and hands those that pass to the sink as finished lines. Each level
 * owns one bit of a mask, which `Trace` and `printValues` test before they build any text. For an
 * error, the stack trace goes out first, as a separate entry.
 */
#include "base/Log.h"

#include <cstdio>

namespace lumenfold {
namespace {

/// 0 for a number that is no level.
unsigned bitOf(TraceLevel level) {
    // The lowest level gets bit 0, so `TT_Error` has index -2 - -5 = 3 and the mask 8.
    const int index = static_cast<int>(level) - static_cast<int>(TT_Info);
    return level >= TT_Info && level <= TT_Warning ? 1U << static_cast<unsigned>(index) : 0U;
}

std::string_view prefixOf(std::optional<TraceLevel> level) {
    if (level == TT_Error) {
        return "TT_Error: ";
    }
    return level == TT_Warning ? "TT_Warning: " : "";
}

}  // namespace

void Log::toStandardError(std::string_view entry) {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(entry.size()), entry.data());
}

void Log::Trace(TraceLevel level, std::string_view text) const {
    if (!isEnabled(level)) {
        return;
    }
    if (level == TT_Error) {
        writeStackTrace();
    }
    write(std::string(prefixOf(level)).append(text));
}

void Log::setEnabled(TraceLevel level, bool enabled) {
    TT_ENABLED = enabled ? TT_ENABLED | bitOf(level) : TT_ENABLED & ~bitOf(level);
}

bool Log::isEnabled(TraceLevel level) const {
    return (TT_ENABLED & bitOf(level)) != 0;
}

void Log::printValues(std::optional<TraceLevel> level, std::initializer_list<Value> values) const {
    if (level && !isEnabled(*level)) {
        return;
    }
    if (level == TT_Error) {
        writeStackTrace();
    }
    std::string line(prefixOf(level));
    // A prefix counts as a first element, so a tab follows it: an error with 1 and 2 reads
    // "TT_Error: ", tab, 1, tab, 2.
    bool isFirst = line.empty();
    for (const Value& value : values) {
        line += isFirst ? "" : "\t";
        line += value.toString();
        isFirst = false;
    }
    write(line);
}

void Log::writeStackTrace() const {
    if (const auto trace = mStackTraceHelper ? mStackTraceHelper() : std::nullopt) {
        write(*trace);
    }
}

}  // namespace lumenfold
