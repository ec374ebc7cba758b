/*
 * Sets up a Lua state with a reduced library and passes values between it and C++. The public
 * methods push onto the Lua stack and pop the result into a ScriptValue, so the stack is left as
 * it was found. C++ functions reach scripts as closures over a pointer to a Binding, which
 * callNative() follows; the destructor empties the bindings before the state is released.
 */
#include "library/extras/scripts/Interpreter.h"

#include <algorithm>
#include <array>
#include <new>

#include <fmt/core.h>
#include <lua.hpp>

#include "base/Log.h"
#include "base/Text.h"
#include "host/core/Files.h"

namespace lumenfold::CVCommon {
namespace {

/// Compiled chunks are not checked by the interpreter, and a crafted one can corrupt its memory.
constexpr const char* kTextOnly = "t";

constexpr std::array<luaL_Reg, 6> kLibraries{{
    {LUA_GNAME, luaopen_base},
    {LUA_COLIBNAME, luaopen_coroutine},
    {LUA_MATHLIBNAME, luaopen_math},
    {LUA_STRLIBNAME, luaopen_string},
    {LUA_TABLIBNAME, luaopen_table},
    {LUA_UTF8LIBNAME, luaopen_utf8},
}};

/// The functions of the base library that read files or write to the terminal.
constexpr std::array kWithheldFunctions{"dofile", "loadfile", "warn"};

lua_State* newState() {
    lua_State* state = luaL_newstate();
    if (state == nullptr) {
        throw std::bad_alloc();
    }
    return state;
}

/// The standard `load`, which is its upvalue, with the mode fixed.
int loadText(lua_State* thread) {
    constexpr int kModeArgument = 3;
    // A short call is padded so that the mode has a slot: load(s) becomes s, nil, "t". A fourth
    // argument, the environment, stays absent unless it was passed, because load would take an
    // explicit nil there as the environment.
    lua_settop(thread, std::max(lua_gettop(thread), kModeArgument));
    lua_pushstring(thread, kTextOnly);
    lua_replace(thread, kModeArgument);
    lua_pushvalue(thread, lua_upvalueindex(1));
    lua_insert(thread, 1);
    lua_call(thread, lua_gettop(thread) - 1, LUA_MULTRET);
    return lua_gettop(thread);
}

/// Its upvalue is the log.
int printToLog(lua_State* thread) {
    std::string line;
    const int count = lua_gettop(thread);
    for (int i = 1; i <= count; ++i) {
        // The characters belong to the string on the stack, so they are copied before the pop.
        // Popping each one also keeps the arguments at their indices.
        line.append(i > 1 ? "\t" : "").append(luaL_tolstring(thread, i, nullptr));
        lua_pop(thread, 1);
    }
    static_cast<const Log*>(lua_touserdata(thread, lua_upvalueindex(1)))->write(line);
    return 0;
}

}  // namespace

Interpreter::Interpreter(const Log& log, const host::Files& files)
    : mFiles(files), mState(newState(), lua_close) {
    openLibraries(log);
}

Interpreter::~Interpreter() {
    // Closing runs the scripts' finalisers, which must not reach owners that are already gone.
    for (Binding& binding : mBindings) {
        binding.native = nullptr;
    }
}

Result<ScriptValue> Interpreter::compileFile(const std::string& path) const {
    const Result<std::string> content = mFiles.read(path);
    if (!content) {
        return Failure{fmt::format("cannot open {}: {}", path, content.reason())};
    }
    const std::string_view text = withoutByteOrderMark(*content);

    // The "@" tells Lua that the rest is a file name, which its error messages then show with the
    // line.
    const std::string chunkName = "@" + path;
    const int status =
        luaL_loadbufferx(mState.get(), text.data(), text.size(), chunkName.c_str(), kTextOnly);
    // The load leaves exactly one value, the function or the error message, so one pop serves
    // both.
    ScriptValue outcome = pop();
    if (status != LUA_OK) {
        return Failure{outcome.text().value_or("")};
    }
    return outcome;
}

ScriptValue Interpreter::globals() const {
    lua_pushglobaltable(mState.get());
    return pop();
}

ScriptValue Interpreter::newTable() const {
    lua_newtable(mState.get());
    return pop();
}

ScriptValue Interpreter::newFunction(Native native) {
    // A deque does not move its elements when it grows at the end, so the pointers held by earlier
    // closures stay valid.
    mBindings.push_back({*this, std::move(native)});
    lua_pushlightuserdata(mState.get(), &mBindings.back());
    lua_pushcclosure(mState.get(), callNative, 1);
    return pop();
}

int Interpreter::callNative(lua_State* thread) {
    const auto& binding = *static_cast<const Binding*>(lua_touserdata(thread, lua_upvalueindex(1)));
    if (!binding.native) {
        return luaL_error(thread, "the interpreter is closing");
    }
    // Extra arguments are dropped and left-out ones become nil. The second is on top and so comes
    // off first. The caller may be a coroutine with a stack of its own, so arguments and result go
    // through `thread` and not the main state.
    lua_settop(thread, 2);
    const ScriptValue second = ScriptValue::pop(binding.interpreter.mState, thread);
    const ScriptValue first = ScriptValue::pop(binding.interpreter.mState, thread);
    const Result<ScriptValue> result = binding.native(first, second);
    if (!result) {
        return luaL_error(thread, "%s", result.reason().c_str());
    }
    result->push(thread);
    return 1;
}

void Interpreter::openLibraries(const Log& log) const {
    lua_State* state = mState.get();
    for (const luaL_Reg& library : kLibraries) {
        luaL_requiref(state, library.name, library.func, 1);
        // luaL_requiref leaves the module on the stack besides setting the global.
        lua_pop(state, 1);
    }
    for (const char* name : kWithheldFunctions) {
        globals().set(name, {});
    }

    // The base library must be open by now: its own load is captured as the upvalue before the
    // global is overwritten.
    lua_getglobal(state, "load");
    lua_pushcclosure(state, loadText, 1);
    lua_setglobal(state, "load");

    lua_pushlightuserdata(state, const_cast<Log*>(&log));
    lua_pushcclosure(state, printToLog, 1);
    lua_setglobal(state, "print");
}

}  // namespace lumenfold::CVCommon
