/*
 * Gives scripts global functions for loading classes and modules and for making subclasses, all of
 * which call back into this object. Getting a class looks in the global table g_classes and on a
 * miss compiles and runs the class's file. That file may ask for a parent class, so loading
 * recurses up the ancestors, with mLoading as the guard against a circle. Errors travel as Result
 * until _LoadClass() turns them into a log line and an empty value. init() must come before any
 * script that uses these globals.
 */
#include "library/extras/scripts/ScriptSystem.h"

#include <fmt/core.h>

#include "base/Log.h"
#include "library/assets/File.h"
#include "library/extras/ConfinedPath.h"
#include "library/extras/scripts/Subclass.h"
#include "library/kiln/Debugger.h"

namespace lumenfold::CVCommon {
namespace {

using Argument = const ScriptValue&;

/// For an argument that must be a text. Anything else gives a name that nothing has.
std::string nameIn(Argument argument) {
    return argument.text().value_or("");
}

/// The same where nil is allowed.
std::optional<std::string> optionalNameIn(Argument argument) {
    return argument.isNil() ? std::nullopt : std::optional(nameIn(argument));
}

}  // namespace

ScriptSystem::ScriptSystem(const Log& log, const File& file, CVKiln::Debugger& debugger)
    : mLog(log),
      mFile(file),
      mDebugger(debugger),
      mInterpreter(log, file.files()),
      mModules(log, file.files(), mInterpreter) {}

ScriptSystem::~ScriptSystem() {
    // The reloader captures this object and must not outlive it. The flag keeps an object whose
    // init() never ran from clearing a reloader that another has set.
    if (mIsReloader) {
        mDebugger.setModuleReloader(nullptr);
    }
}

void ScriptSystem::init(std::string_view osBrand) {
    mModules.chooseSearchPath(osBrand);
    offerClassLoader();
    offerHelpers();
    mDebugger.setModuleReloader([this](std::string_view path) { mModules._onLuaFileChange(path); });
    mIsReloader = true;
}

// Runs the file anew at every call and stores nothing; _GetClass() is the one that remembers.
ScriptValue ScriptSystem::_LoadClass(std::string_view className, std::string_view rootFolder) {
    Result<ScriptValue> loaded = loadClass(className, rootFolder);
    if (!loaded) {
        mLog.Trace(TT_Error, loaded.reason());
        return {};
    }
    return *std::move(loaded);
}

ScriptValue ScriptSystem::_GetClass(std::string_view className, std::string_view rootFolder) {
    const ScriptValue memo = classes();
    // The key is the class name alone, so the root folder counts only until the class is loaded. A
    // failed load leaves the entry nil, and the next call tries again.
    if (memo.own(className).isNil()) {
        memo.set(className, _LoadClass(className, rootFolder));
    }
    return memo.own(className);
}

Result<ScriptValue> ScriptSystem::_CreateSubclass(const std::optional<std::string>& parentName,
                                                  std::string_view rootFolder) {
    ScriptValue subclass = mInterpreter.newTable();
    if (parentName) {
        const ScriptValue parent = _GetClass(*parentName, rootFolder);
        // A failed load has already logged its own reason, so this message only names the parent.
        // It becomes an error in the calling script.
        if (!parent.isTable()) {
            return Failure{fmt::format("cannot load the parent class '{}'", *parentName)};
        }
        subclass.set("Parent", parent);
        subclass.inheritFrom(parent);
    }
    return subclass;
}

void ScriptSystem::offerClassLoader() {
    const auto offer = [this](const char* name, Interpreter::Native native) {
        mInterpreter.globals().set(name, mInterpreter.newFunction(std::move(native)));
    };
    offer("_LoadClass",
          [this](Argument name, Argument root) { return _LoadClass(nameIn(name), nameIn(root)); });
    offer("_GetClass",
          [this](Argument name, Argument root) { return _GetClass(nameIn(name), nameIn(root)); });
    offer("_CreateSubclass", [this](Argument parent, Argument root) {
        return _CreateSubclass(optionalNameIn(parent), nameIn(root));
    });
    offer("CreateSubclass",
          [this](Argument parent, Argument) { return CreateSubclass(optionalNameIn(parent)); });
    // Creates g_classes now, so that scripts can see it before any class is loaded.
    classes();
}

void ScriptSystem::offerHelpers() {
    // The interpreter does not open Lua's package library, so without this scripts would have no
    // `require`.
    const auto require = [this](Argument name, Argument) { return mModules.require(nameIn(name)); };
    mInterpreter.globals().set("require", mInterpreter.newFunction(require));

    const auto createSubclass = [this](Argument parent, Argument) -> Result<ScriptValue> {
        if (!parent.isTable()) {
            return Failure{"createSubclass needs a parent"};
        }
        return Util::createSubclass(mInterpreter, parent);
    };
    const ScriptValue util = mInterpreter.newTable();
    util.set("createSubclass", mInterpreter.newFunction(createSubclass));
    mInterpreter.globals().set("Util", util);
}

ScriptValue ScriptSystem::classes() const {
    const ScriptValue globals = mInterpreter.globals();
    // Looked up at each call, because a script can overwrite the global. Anything but a table is
    // replaced by an empty one, after which classes are loaded again.
    if (!globals.own("g_classes").isTable()) {
        globals.set("g_classes", mInterpreter.newTable());
    }
    return globals.own("g_classes");
}

Result<ScriptValue> ScriptSystem::loadClass(std::string_view className,
                                            std::string_view rootFolder) {
    const auto fail = [className](std::string_view stage, std::string_view reason) {
        return Failure{fmt::format("{} {}: {}", stage, className, reason)};
    };
    const std::optional<std::string> folder = confinePath(rootFolder);
    const std::optional<std::string> path = pathOfDottedName(className);
    if (!folder || !path) {
        return fail("Compiling", "the name or its root folder is no proper path");
    }
    const std::string fileName = mFile.getDataPath(fmt::format("{}/{}.lua", *folder, *path));
    // Reached when class A names A as its parent: A is not in g_classes until its file has
    // finished, so _GetClass() tries to load it again. That inner load gives nil, making the
    // subclass fails, and the outer load reports the error under "Executing A".
    if (mLoading.contains(fileName)) {
        return fail("Executing", "the class is its own ancestor");
    }

    mLog.Trace(TT_Info, "Loading file " + fileName);
    const Result<ScriptValue> chunk = mInterpreter.compileFile(fileName);
    if (!chunk) {
        return fail("Compiling", chunk.reason());
    }
    mLoading.insert(fileName);
    Result<ScriptValue> record = chunk->call();
    // Removed before the outcome is looked at, so that a failed class can be loaded again.
    mLoading.erase(fileName);
    if (!record) {
        return fail("Executing", record.reason());
    }
    if (!record->isTable()) {
        return fail("Executing", "didn't return a table");
    }
    record->set("Type", className);
    // Only these two may lack a parent. A table from _CreateSubclass() without a parent name
    // passes as Component or Entity and is refused under another name.
    if (!record->inherits() && className != "Component" && className != "Entity") {
        return fail("Executing", "didn't return a proper table");
    }
    return record;
}

}  // namespace lumenfold::CVCommon
