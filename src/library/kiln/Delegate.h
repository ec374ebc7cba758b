#pragma once

#include <vector>

#include "base/Value.h"
#include "library/kiln/Listener.h"

namespace lumenfold {
class Log;
}

namespace lumenfold::CVKiln {

struct DelegateHub;

/// The half of `Delegate` that does not depend on the arguments of its event.
class DelegateRecords {
public:
    explicit DelegateRecords(DelegateHub& hub) : mHub(hub) {}

    void add(ListenerRecord record);
    void remove(ListenerRecord record);
    bool contains(ListenerRecord record) const;
    const std::vector<ListenerRecord>& all() const { return _tRecords; }

private:
    DelegateHub& mHub;
    std::vector<ListenerRecord> _tRecords;
};

/// An event with any number of listeners, called in the order of their registration. A bound
/// argument must outlive its registration.
template <typename... Args>
class Delegate {
public:
    using Listener = CVKiln::Listener<Args...>;

    explicit Delegate(DelegateHub& hub) : mRecords(hub) {}

    /// The same operation with the same first argument is refused with a warning.
    void registerListener(Listener listener) { mRecords.add(listener.record()); }
    /// Does nothing for a listener that is not registered.
    void unregisterListener(Listener listener) { mRecords.remove(listener.record()); }

    /// The last listener's result, true when it gave none, absent when there is no listener.
    /// A listener that is added meanwhile waits for the next dispatch; one that is removed
    /// meanwhile is not called any more.
    Value dispatch(Args... args) const {
        Value result;
        for (const ListenerRecord& record : std::vector(mRecords.all())) {
            if (mRecords.contains(record)) {
                const Value answer = Listener::call(record, args...);
                result = answer.isAbsent() ? Value(true) : answer;
            }
        }
        return result;
    }

private:
    DelegateRecords mRecords;
};

/// What all delegates of one program share. Its two events let a developer trap registrations
/// that are never undone.
struct DelegateHub {
    explicit DelegateHub(const Log& log) : log(log) {}
    DelegateHub(const DelegateHub&) = delete;
    DelegateHub& operator=(const DelegateHub&) = delete;

    const Log& log;
    Delegate<ListenerRecord> dRegistered{*this};
    Delegate<ListenerRecord> dUnregistered{*this};
};

}  // namespace lumenfold::CVKiln
