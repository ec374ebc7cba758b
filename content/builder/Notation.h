#pragma once

#include <functional>
#include <map>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include <fmt/core.h>

#include "base/Result.h"

// What the notations of scores and of patterns share: lines of words, and comments after ";".
namespace lumenfold::content {

using Words = std::span<const std::string>;

/// A mistake in a line. `readLines` adds the line's number and makes it a `Failure`.
class NotationError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Hands the words of each line that has any to `readLine`, until that throws `NotationError`.
Result<> readLines(std::string_view text, const std::function<void(Words)>& readLine);

/// The number that `text` is. Throws `NotationError`.
double readNumber(std::string_view text);

/// The entry of that name. Throws a `NotationError` that calls it a `kind`.
template <typename Value>
const Value& lookUp(const std::map<std::string, Value>& table, const std::string& name,
                    std::string_view kind) {
    const auto found = table.find(name);
    if (found == table.end()) {
        throw NotationError(fmt::format("there is no {} \"{}\"", kind, name));
    }
    return found->second;
}

}  // namespace lumenfold::content
