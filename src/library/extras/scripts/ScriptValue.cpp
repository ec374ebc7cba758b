/*
 * Carries values between C++ and the Lua stack. Plain values are copied into a variant, while
 * tables, functions and other objects are parked in the Lua registry and shared by the copies of a
 * ScriptValue through one Object. An operation on an object first locks the interpreter, which may
 * be gone, then pushes what it needs, acts, and pops the outcome, so that the stack ends as high
 * as it began. Lookups that may run a script go through `call`, which turns script errors into
 * failures; the others use raw access.
 */
#include "library/extras/scripts/ScriptValue.h"

#include <new>

#include <lua.hpp>

#include "library/kiln/Util.h"

namespace lumenfold::CVCommon {
namespace {

/// More stack slots than any operation here needs for itself.
constexpr int kWorkingRoom = 8;

/// Takes a table and a key.
int lookUp(lua_State* thread) {
    // The key on top is replaced by the member, which an `__index` handler may supply. As that
    // handler can raise an error, this must run beneath lua_pcall.
    lua_gettable(thread, 1);
    return 1;
}

}  // namespace

/// Keeps an object of the interpreter from being collected.
class ScriptValue::Object {
public:
    /// Takes the object off the top of the stack.
    Object(const State& state, lua_State* thread)
        : identity(lua_topointer(thread, -1)),
          isTable(lua_istable(thread, -1)),
          reference(luaL_ref(thread, LUA_REGISTRYINDEX)),
          mState(state) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Frees the registry slot so that the object can be collected. With the interpreter gone, the
    // registry is gone too and nothing is left to free.
    ~Object() {
        if (const State state = mState.lock(); state && lua_checkstack(state.get(), 1) != 0) {
            luaL_unref(state.get(), LUA_REGISTRYINDEX, reference);
        }
    }

    /// The interpreter with room for so many values on its stack, or null when it is gone.
    State open(int valueCount = 0) const {
        State state = mState.lock();
        // Lua does not grow its stack for C callers, so room is reserved before anything is
        // pushed: a call with 3 arguments asks for 8 + 3 = 11 slots.
        if (state && lua_checkstack(state.get(), kWorkingRoom + valueCount) == 0) {
            throw std::bad_alloc();
        }
        return state;
    }

    // The declaration order matters: `identity` and `isTable` read the object while it is on the
    // stack, and luaL_ref then pops it for `reference`.
    const void* const identity;
    const bool isTable;
    const int reference;

private:
    // Weak, so that a value held in C++ does not keep a closed interpreter alive.
    std::weak_ptr<lua_State> mState;
};

std::optional<bool> ScriptValue::flag() const {
    const auto* flag = std::get_if<bool>(&mData);
    return flag ? std::optional(*flag) : std::nullopt;
}

// Whole numbers are stored apart from real ones but read through here as well; beyond 2^53 the
// conversion may round.
std::optional<double> ScriptValue::number() const {
    if (const auto* whole = std::get_if<long long>(&mData)) {
        return static_cast<double>(*whole);
    }
    const auto* real = std::get_if<double>(&mData);
    return real ? std::optional(*real) : std::nullopt;
}

std::optional<std::string> ScriptValue::text() const {
    const auto* text = std::get_if<std::string>(&mData);
    return text ? std::optional(*text) : std::nullopt;
}

const void* ScriptValue::identity() const {
    return object() ? object()->identity : nullptr;
}

ScriptValue ScriptValue::operator[](const ScriptValue& key) const {
    const State state = tableState();
    if (!state) {
        return {};
    }
    // A lookup may run a script, whose errors only a call can catch.
    lua_pushcfunction(state.get(), lookUp);
    // The pushed function is popped into a ScriptValue of its own, so that `call` can run it with
    // the table and the key as arguments.
    const Result<ScriptValue> member = pop(state, state.get()).call({*this, key});
    return member ? *member : ScriptValue();
}

Result<ScriptValue> ScriptValue::call(std::initializer_list<ScriptValue> arguments) const {
    const int count = static_cast<int>(arguments.size());
    // Any object passes this point. A table without `__call` fails inside lua_pcall instead, with
    // Lua's own message.
    const State state = object() ? object()->open(count) : nullptr;
    if (!state) {
        return Failure{"attempt to call something that is no function"};
    }
    push(state.get());
    for (const ScriptValue& argument : arguments) {
        argument.push(state.get());
    }
    // The function and its arguments are replaced by exactly one value, either the first result
    // (nil if there is none) or the error, so one pop suits both cases.
    const bool succeeded = lua_pcall(state.get(), count, 1, 0) == LUA_OK;
    ScriptValue outcome = pop(state, state.get());
    if (!succeeded) {
        // An error need not be text: a script that raises a table gets the substitute message.
        return Failure{outcome.text().value_or("an error without a message")};
    }
    return outcome;
}

ScriptValue ScriptValue::own(const ScriptValue& key) const {
    const State state = tableState();
    if (!state) {
        return {};
    }
    push(state.get());
    key.push(state.get());
    lua_rawget(state.get(), -2);
    // The table lies beneath the value found and must go first, as `pop` takes only the top.
    lua_remove(state.get(), -2);
    return pop(state, state.get());
}

std::vector<std::pair<ScriptValue, ScriptValue>> ScriptValue::entries() const {
    std::vector<std::pair<ScriptValue, ScriptValue>> found;
    if (const State state = tableState()) {
        push(state.get());
        lua_pushnil(state.get());
        while (lua_next(state.get(), -2) != 0) {
            // Popping the value leaves the key on top, where lua_next expects it for the next
            // step. The key is then copied, since `pop` would consume the original.
            ScriptValue value = pop(state, state.get());
            lua_pushvalue(state.get(), -1);
            found.emplace_back(pop(state, state.get()), std::move(value));
        }
        // At the end lua_next has removed the last key, and only the table remains.
        lua_pop(state.get(), 1);
    }
    return found;
}

void ScriptValue::set(const ScriptValue& key, const ScriptValue& value) const {
    const State state = tableState();
    Util::assertThat(state && !key.isNil(), "Setting an entry takes a table and a key");
    push(state.get());
    key.push(state.get());
    value.push(state.get());
    // Bypasses `__newindex`. A nil value removes the entry.
    lua_rawset(state.get(), -3);
    lua_pop(state.get(), 1);
}

void ScriptValue::inheritFrom(const ScriptValue& parent) const {
    const State state = tableState();
    Util::assertThat(state != nullptr, "Only a table can inherit");
    push(state.get());
    // The fresh metatable replaces any that the table had, along with its other handlers. Tables
    // that shared the old one are not affected.
    lua_newtable(state.get());
    parent.push(state.get());
    lua_setfield(state.get(), -2, "__index");
    lua_setmetatable(state.get(), -2);
    lua_pop(state.get(), 1);
}

bool ScriptValue::inherits() const {
    const State state = tableState();
    if (!state) {
        return false;
    }
    push(state.get());
    const bool hasFallback = luaL_getmetafield(state.get(), -1, "__index") != LUA_TNIL;
    // luaL_getmetafield pushes nothing when the field is missing, so there is either the table
    // alone to drop or the table and the field.
    lua_pop(state.get(), hasFallback ? 2 : 1);
    return hasFallback;
}

ScriptValue ScriptValue::pop(const State& state, lua_State* thread) {
    ScriptValue value;
    switch (lua_type(thread, -1)) {
        case LUA_TNIL:
            break;
        case LUA_TBOOLEAN:
            value.mData = lua_toboolean(thread, -1) != 0;
            break;
        case LUA_TNUMBER:
            // Keeping whole numbers apart lets 3 return to a script as 3 and not as 3.0.
            if (lua_isinteger(thread, -1) != 0) {
                value.mData = lua_tointeger(thread, -1);
            } else {
                value.mData = lua_tonumber(thread, -1);
            }
            break;
        case LUA_TSTRING:
            // The length is passed along because a Lua string may contain zero bytes.
            value.mData = std::string(lua_tostring(thread, -1), lua_rawlen(thread, -1));
            break;
        default:
            // Object takes the value off the stack itself, so this case must return before the
            // shared lua_pop below. The registry is common to all coroutines, which lets an object
            // taken from one be pushed on another.
            value.mData = std::make_shared<Object>(state, thread);
            return value;
    }
    lua_pop(thread, 1);
    return value;
}

void ScriptValue::push(lua_State* thread) const {
    if (const auto* flag = std::get_if<bool>(&mData)) {
        lua_pushboolean(thread, *flag ? 1 : 0);
    } else if (const auto* whole = std::get_if<long long>(&mData)) {
        lua_pushinteger(thread, *whole);
    } else if (const auto* real = std::get_if<double>(&mData)) {
        lua_pushnumber(thread, *real);
    } else if (const auto* text = std::get_if<std::string>(&mData)) {
        lua_pushlstring(thread, text->data(), text->size());
    } else if (object()) {
        // The slot number has a meaning only in the registry it came from, so `thread` must belong
        // to the interpreter that made the object.
        lua_rawgeti(thread, LUA_REGISTRYINDEX, object()->reference);
    } else {
        lua_pushnil(thread);
    }
}

const ScriptValue::Object* ScriptValue::object() const {
    const auto* held = std::get_if<std::shared_ptr<Object>>(&mData);
    return held ? held->get() : nullptr;
}

ScriptValue::State ScriptValue::tableState() const {
    return object() && object()->isTable ? object()->open() : nullptr;
}

}  // namespace lumenfold::CVCommon
