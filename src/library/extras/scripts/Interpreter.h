#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "library/extras/scripts/ScriptValue.h"

namespace lumenfold {
class Log;
}

namespace lumenfold::host {
class Files;
}

namespace lumenfold::CVCommon {

/// A Lua interpreter that takes source text only and cannot reach the operating system: it has no
/// `io`, `os`, `package`, `debug`, `dofile` or `loadfile`. Its `print` writes to the log.
class Interpreter {
public:
    /// Is given two arguments, nil for those that the script left out. A failure becomes an error
    /// of the calling script.
    using Native = std::function<Result<ScriptValue>(const ScriptValue&, const ScriptValue&)>;

    Interpreter(const Log& log, const host::Files& files);
    Interpreter(const Interpreter&) = delete;
    Interpreter& operator=(const Interpreter&) = delete;
    ~Interpreter();

    /// The function that runs a script file, or why there is none.
    Result<ScriptValue> compileFile(const std::string& path) const;

    ScriptValue globals() const;
    ScriptValue newTable() const;
    /// Scripts can call it until the interpreter's destruction begins.
    ScriptValue newFunction(Native native);

private:
    struct Binding {
        const Interpreter& interpreter;
        Native native;
    };

    static int callNative(lua_State* thread);
    void openLibraries(const Log& log) const;
    ScriptValue pop() const { return ScriptValue::pop(mState, mState.get()); }

    const host::Files& mFiles;
    std::deque<Binding> mBindings;
    std::shared_ptr<lua_State> mState;
};

}  // namespace lumenfold::CVCommon
