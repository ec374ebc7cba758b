#pragma once

#include <functional>
#include <type_traits>

#include "base/Value.h"

namespace lumenfold::CVKiln {

/// What tells one listener from another: its operation and its bound first argument.
struct ListenerRecord {
    void (*listener)() = nullptr;
    void* firstArg = nullptr;

    bool operator==(const ListenerRecord&) const = default;
};

/// An operation for a `Delegate` to call, with or without a bound first argument. Unlike a
/// `std::function` it can be compared, so the expression that registers it also unregisters it:
///
///     FileListener::of<&Graphics::onFileChange>(graphics)
///
/// The operation returns nothing, or something that a `Value` can hold.
template <typename... Args>
class Listener {
public:
    template <auto Operation>
    static Listener of() {
        const Thunk thunk = [](void*, Args... args) { return invoke<Operation>(args...); };
        return Listener({reinterpret_cast<void (*)()>(thunk), nullptr});
    }

    /// A member function with its object, or a function with its first argument.
    template <auto Operation, typename First>
    static Listener of(First& firstArg) {
        const Thunk thunk = [](void* first, Args... args) {
            return invoke<Operation>(*static_cast<First*>(first), args...);
        };
        return Listener({reinterpret_cast<void (*)()>(thunk), &firstArg});
    }

    const ListenerRecord& record() const { return mRecord; }

    /// Calls the record of a listener of this type.
    static Value call(const ListenerRecord& record, Args... args) {
        return reinterpret_cast<Thunk>(record.listener)(record.firstArg, args...);
    }

private:
    using Thunk = Value (*)(void* firstArg, Args...);

    explicit Listener(ListenerRecord record) : mRecord(record) {}

    template <auto Operation, typename... All>
    static Value invoke(All&... all) {
        if constexpr (std::is_void_v<std::invoke_result_t<decltype(Operation), All&...>>) {
            std::invoke(Operation, all...);
            return {};
        } else {
            return std::invoke(Operation, all...);
        }
    }

    ListenerRecord mRecord;
};

}  // namespace lumenfold::CVKiln
