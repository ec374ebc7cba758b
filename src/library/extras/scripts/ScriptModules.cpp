/*
 * Finds, runs and caches Lua modules, and merges changed ones into the tables that scripts already
 * hold. require() answers from the cache, or else runs the first candidate file that exists and
 * stores what it returned. A file change uses the same candidates the other way round, from a path
 * to a loaded module. Choosing another search path does not touch modules that are already loaded.
 */
#include "library/extras/scripts/ScriptModules.h"

#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "base/Log.h"
#include "host/core/Files.h"
#include "library/extras/ConfinedPath.h"
#include "library/kiln/Util.h"

namespace lumenfold::CVCommon {
namespace {

struct SearchPath {
    std::string_view osBrand;
    std::string_view templates;
};

/// A desktop finds the shared modules in the source tree, beside the working folder.
constexpr std::string_view kDesktopPath =
    "Data/Scripts/?.lua;../Common/Code/CVCommon/?.lua;../Common/Code/CVKiln/?.lua";

constexpr std::array<SearchPath, 5> kSearchPaths{{
    {"iOS", "Data/Scripts/?.lua"},
    {"Android", "Data/Scripts/?.lua;CVCommon/?.lua;CVKiln/?.lua"},
    {"OSX", kDesktopPath},
    {"Linux", kDesktopPath},
    {"Windows", kDesktopPath},
}};

// Replaces each "?": "Data/Scripts/?.lua" with "ui/Menu" gives "Data/Scripts/ui/Menu.lua".
std::string fillTemplate(std::string_view pathTemplate, std::string_view relativePath) {
    std::string path;
    for (const char& character : pathTemplate) {
        path += character == '?' ? relativePath : std::string_view(&character, 1);
    }
    return path;
}

// Loaded {a = {x = 1}, b = 2} and fresh {a = {y = 3}, b = 5} give {a = {x = 1, y = 3}, b = 5},
// with the same table object in a. `visited` holds the loaded tables already entered, so a table
// that contains itself does not recurse for ever. Unless both sides are tables, nothing happens.
void merge(const ScriptValue& loaded, const ScriptValue& fresh, std::set<const void*>& visited) {
    if (!loaded.isTable() || !fresh.isTable() || !visited.insert(loaded.identity()).second) {
        return;
    }
    for (const auto& [key, value] : fresh.entries()) {
        if (const ScriptValue held = loaded.own(key); held.isTable() && value.isTable()) {
            merge(held, value, visited);
        } else {
            loaded.set(key, value);
        }
    }
}

}  // namespace

void ScriptModules::chooseSearchPath(std::string_view osBrand) {
    const auto* known = std::ranges::find(kSearchPaths, osBrand, &SearchPath::osBrand);
    if (known == kSearchPaths.end()) {
        mLog.write(fmt::format("Unrecognized OS brand '{}'", osBrand));
        return;
    }
    mSearchPath = known->templates;
}

Result<ScriptValue> ScriptModules::require(const std::string& name) {
    if (const auto loaded = mLoaded.find(name); loaded != mLoaded.end()) {
        return loaded->second;
    }
    // If a requires b and b requires a, "a" is still in mLoading when it is asked for again, and
    // the inner call fails instead of recursing.
    if (!mLoading.insert(name).second) {
        return Failure{fmt::format("module '{}' requires itself", name)};
    }
    Result<ScriptValue> module = runModule(name);
    // Taken out after a failure too, which is not cached, so the next require() tries again.
    mLoading.erase(name);
    if (!module) {
        return module;
    }
    return mLoaded[name] = module->isNil() ? ScriptValue(true) : *module;
}

void ScriptModules::_onLuaFileChange(std::string_view path) const {
    // The path must be spelled just as the templates produce it. The first match in the order of
    // module names is taken.
    const auto found = std::ranges::find_if(mLoaded, [&](const auto& module) {
        return std::ranges::count(candidatesFor(module.first), path) > 0;
    });
    if (found == mLoaded.end()) {
        return;
    }
    const auto& [name, loaded] = *found;
    const Result<ScriptValue> chunk = mInterpreter.compileFile(std::string(path));
    if (!chunk) {
        mLog.write(fmt::format("{}, {}: did not compile: {}", path, name, chunk.reason()));
        return;
    }
    // The chunk may require further modules and so add to mLoaded; a std::map keeps `loaded` valid
    // through that.
    const Result<ScriptValue> fresh = chunk->call({std::string_view(name)});
    if (!fresh) {
        throw ReloadError(fresh.reason());
    }
    _updateTable(loaded, *fresh);
}

void ScriptModules::_updateTable(const ScriptValue& loaded, const ScriptValue& fresh) {
    std::set<const void*> visited;
    merge(loaded, fresh, visited);
}

std::vector<std::string> ScriptModules::candidatesFor(std::string_view name) const {
    std::vector<std::string> paths;
    if (const std::optional<std::string> relativePath = pathOfDottedName(name)) {
        for (const std::string& pathTemplate : Util::split(mSearchPath, ";")) {
            paths.push_back(fillTemplate(pathTemplate, *relativePath));
        }
    }
    return paths;
}

Result<ScriptValue> ScriptModules::runModule(const std::string& name) const {
    for (const std::string& path : candidatesFor(name)) {
        // The first file that exists decides: if it does not compile, later candidates are not
        // tried. The chunk gets the module's name as its argument.
        if (mFiles.exists(path)) {
            const Result<ScriptValue> chunk = mInterpreter.compileFile(path);
            return chunk ? chunk->call({std::string_view(name)}) : chunk;
        }
    }
    return Failure{fmt::format("module '{}' not found", name)};
}

}  // namespace lumenfold::CVCommon
