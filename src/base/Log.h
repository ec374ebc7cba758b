#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "base/Value.h"

namespace lumenfold {

enum class TraceLevel {
    TT_Info = -5,
    TT_Gameplay = -4,
    TT_System = -3,
    TT_Error = -2,
    TT_Warning = -1,
};
using enum TraceLevel;

/// The log of one program run: plain lines and lines at a level. Only the script thread writes.
class Log {
public:
    /// Takes each entry whole, without a line break at its end.
    using Sink = std::function<void(std::string_view entry)>;
    /// Called before every error line. A text that it yields becomes an entry of its own.
    using StackTraceHelper = std::function<std::optional<std::string>()>;

    explicit Log(Sink sink) : mSink(std::move(sink)) {}

    /// The sink that writes lines to standard error.
    static void toStandardError(std::string_view entry);

    /// A plain line, which has no level.
    void write(std::string_view line) const { mSink(line); }

    /// One text at a level. Errors begin with "TT_Error: " and warnings with "TT_Warning: ".
    void Trace(TraceLevel level, std::string_view text) const;
    void Trace(std::string_view text) const { Trace(TT_Info, text); }

    /// Several values, joined by tabs; the prefix of an error or a warning is the first of them.
    /// A line without a level is always written.
    template <typename... Values>
    void Print(std::optional<TraceLevel> level, const Values&... values) const {
        printValues(level, {Value(values)...});
    }

    /// All levels are on at first. A level that is off writes nothing.
    void setEnabled(TraceLevel level, bool enabled);
    bool isEnabled(TraceLevel level) const;

    void setStackTraceHelper(StackTraceHelper helper) { mStackTraceHelper = std::move(helper); }

private:
    void printValues(std::optional<TraceLevel> level, std::initializer_list<Value> values) const;
    void writeStackTrace() const;

    Sink mSink;
    StackTraceHelper mStackTraceHelper;
    /// One bit for each level.
    unsigned TT_ENABLED = 0b11111U;
};

}  // namespace lumenfold
