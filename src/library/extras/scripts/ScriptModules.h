#pragma once

#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "library/extras/scripts/Interpreter.h"

namespace lumenfold::CVCommon {

/// The new text of a module has failed while it ran.
struct ReloadError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// The modules of an interpreter: each is a file on the search path that is run once, and that can
/// be reloaded in place.
class ScriptModules {
public:
    ScriptModules(const Log& log, const host::Files& files, const Interpreter& interpreter)
        : mLog(log), mFiles(files), mInterpreter(interpreter) {}

    /// Sets the search path of a system. An unknown one keeps the default, with a log line.
    void chooseSearchPath(std::string_view osBrand);
    /// Templates between ";", each with a "?" where the path of a module goes.
    std::string_view searchPath() const { return mSearchPath; }

    /// What the file of a dotted name returned, or true if it returned nothing.
    Result<ScriptValue> require(const std::string& name);

    /// Runs a changed file again and merges the result into its module, if it has a loaded one.
    /// A text that does not compile is logged, and one that fails to run throws `ReloadError`;
    /// either way the module stays as it was.
    void _onLuaFileChange(std::string_view path) const;

    /// Gives `loaded` the entries of `fresh`. Where both hold a table, the loaded one stays the
    /// same object and is merged in turn. Nothing is removed.
    static void _updateTable(const ScriptValue& loaded, const ScriptValue& fresh);

private:
    /// The files that may hold a module, in the order of the search. None for an improper name.
    std::vector<std::string> candidatesFor(std::string_view name) const;
    Result<ScriptValue> runModule(const std::string& name) const;

    const Log& mLog;
    const host::Files& mFiles;
    const Interpreter& mInterpreter;
    std::string_view mSearchPath = "?.lua";
    std::map<std::string, ScriptValue> mLoaded;
    std::set<std::string> mLoading;
};

}  // namespace lumenfold::CVCommon
