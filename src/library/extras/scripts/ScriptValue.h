#pragma once

#include <concepts>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "base/Result.h"

struct lua_State;

namespace lumenfold::CVCommon {

/// A value of a script: nil, a flag, a number, a text, or a hold on an object such as a table or a
/// function. An object belongs to the interpreter that made it. Once that is gone, it has no
/// members and cannot be called.
class ScriptValue {
public:
    ScriptValue() = default;
    template <std::same_as<bool> Flag>
    ScriptValue(Flag flag) : mData(flag) {}
    ScriptValue(int number) : mData(static_cast<long long>(number)) {}
    ScriptValue(double number) : mData(number) {}
    ScriptValue(std::string_view text) : mData(std::string(text)) {}
    ScriptValue(const char* text) : mData(std::string(text)) {}

    bool isNil() const { return std::holds_alternative<std::monostate>(mData); }
    bool isTable() const { return tableState() != nullptr; }

    /// Each of these is empty when the value is of another kind.
    std::optional<bool> flag() const;
    std::optional<double> number() const;
    std::optional<std::string> text() const;
    /// What tells an object from all others; null for any other value.
    const void* identity() const;

    /// A member of a table, inherited or its own. Nil when there is none or the lookup fails.
    ScriptValue operator[](const ScriptValue& key) const;
    /// Calls a function and gives its first result, or its error.
    Result<ScriptValue> call(std::initializer_list<ScriptValue> arguments = {}) const;

    // These concern only what a table holds itself, and run no script.

    ScriptValue own(const ScriptValue& key) const;
    std::vector<std::pair<ScriptValue, ScriptValue>> entries() const;
    /// This value must be a table, and the key must not be nil.
    void set(const ScriptValue& key, const ScriptValue& value) const;

    /// Has the members that this table lacks looked up in `parent`.
    void inheritFrom(const ScriptValue& parent) const;
    /// Whether the members that this table lacks are looked up anywhere.
    bool inherits() const;

private:
    friend class Interpreter;

    class Object;
    using State = std::shared_ptr<lua_State>;

    /// Takes the top value off the stack of `thread`, which is `state` or one of its coroutines.
    static ScriptValue pop(const State& state, lua_State* thread);
    void push(lua_State* thread) const;

    const Object* object() const;
    /// The interpreter of a table, with room on its stack; null for any other value.
    State tableState() const;

    std::variant<std::monostate, bool, long long, double, std::string, std::shared_ptr<Object>>
        mData;
};

}  // namespace lumenfold::CVCommon
