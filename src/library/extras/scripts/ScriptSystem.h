#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "library/extras/scripts/Interpreter.h"
#include "library/extras/scripts/ScriptModules.h"

namespace lumenfold::CVKiln {
class Debugger;
}

namespace lumenfold::CVCommon {

class File;

/// The registry of script classes, which are kept one to a file: the class "Items.Sword" of the
/// root folder "Scripts" is what "Data/Scripts/Items/Sword.lua" returns. Only "Component" and
/// "Entity" may stand without a parent.
class ScriptSystem {
public:
    ScriptSystem(const Log& log, const File& file, CVKiln::Debugger& debugger);
    ScriptSystem(const ScriptSystem&) = delete;
    ScriptSystem& operator=(const ScriptSystem&) = delete;
    ~ScriptSystem();

    /// Sets the module search path, gives scripts the four operations below, `g_classes`, `require`
    /// and `Util.createSubclass`, and has the debugger reload changed modules.
    void init(std::string_view osBrand);

    /// Runs the file of a class and stamps the result with its name as `Type`. Nil, after an error
    /// line, when that gives no proper class.
    ScriptValue _LoadClass(std::string_view className, std::string_view rootFolder);
    /// Loads a class once. Classes are remembered by their name alone, and failures not at all.
    ScriptValue _GetClass(std::string_view className, std::string_view rootFolder);

    /// A new empty class, which inherits from its `Parent` when one is named. Fails when the parent
    /// cannot be had.
    Result<ScriptValue> _CreateSubclass(const std::optional<std::string>& parentName,
                                        std::string_view rootFolder);
    Result<ScriptValue> CreateSubclass(const std::optional<std::string>& parentName) {
        return _CreateSubclass(parentName, "Scripts");
    }

    const Interpreter& interpreter() const { return mInterpreter; }
    ScriptModules& modules() { return mModules; }

private:
    void offerClassLoader();
    void offerHelpers();
    /// The table `g_classes`, which is made when it is not there.
    ScriptValue classes() const;
    /// The reason of a failure is the whole error line.
    Result<ScriptValue> loadClass(std::string_view className, std::string_view rootFolder);

    const Log& mLog;
    const File& mFile;
    CVKiln::Debugger& mDebugger;
    bool mIsReloader = false;
    Interpreter mInterpreter;
    ScriptModules mModules;
    /// The class files that are being run.
    std::set<std::string> mLoading;
};

}  // namespace lumenfold::CVCommon
