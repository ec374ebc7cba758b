#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/Log.h"
#include "base/Random.h"
#include "base/Value.h"
#include "host/core/Scheduler.h"

/// Small helpers for the whole program. Those for lists take a standard container or the `Table`
/// of a document.
namespace lumenfold::CVCommon::Util {

using lumenfold::deepCopy;

/// Dumps a tree, one line for each entry. A table that holds itself is not entered again.
void printTable(const Log& log, const Value& value, std::optional<TraceLevel> level,
                std::string_view prefix = {});

/// Throws `std::logic_error` with the message unless the condition holds, in every build.
void assertThat(bool condition, std::string_view message = "assertion failed!");

/// Calls `operation` with `args` after `delay` seconds, and with `loop` again and again. It cannot
/// be stopped, so what it refers to must live as long as the scheduler.
template <typename Operation, typename... Args>
void timedCallback(host::Scheduler& scheduler, double delay, bool loop, Operation operation,
                   Args... args) {
    scheduler.startTimer(delay, loop, [=]() mutable { std::invoke(operation, args...); }).detach();
}

/// `co_await Util::sleep(scheduler, 0.5)` suspends the calling task, and no other, until the first
/// frame that lies that many seconds ahead.
inline host::Scheduler::Wait sleep(host::Scheduler& scheduler, double seconds) {
    return scheduler.sleep(seconds);
}

/// The runs of characters between any of the separators. No field is empty.
std::vector<std::string> split(std::string_view text, std::string_view separators = ":");

/// Removes the first element that equals `value`, if there is one.
template <typename Element>
void removeFromArray(std::vector<Element>& list, const std::type_identity_t<Element>& value) {
    if (const auto found = std::find(list.begin(), list.end(), value); found != list.end()) {
        list.erase(found);
    }
}

void removeFromArray(Table& list, const Value& value);

/// One draw. An empty list takes none and has no element to give.
template <typename List>
std::optional<typename List::value_type> arrayRandom(Random& random, const List& list) {
    if (list.empty()) {
        return std::nullopt;
    }
    return list[random.between(1, static_cast<int>(list.size())) - 1];
}

Value arrayRandom(Random& random, const Table& list);

/// The Fisher-Yates shuffle, in place: one draw fewer than there are elements.
template <typename List>
List& arrayShuffle(Random& random, List& list) {
    for (int n = static_cast<int>(list.size()); n >= 2; --n) {
        std::swap(list[n - 1], list[random.between(1, n) - 1]);
    }
    return list;
}

Table& arrayShuffle(Random& random, Table& list);

}  // namespace lumenfold::CVCommon::Util
