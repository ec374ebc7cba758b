/*
 * Takes a script line apart from left to right. `mRest` is the unread part, kept trimmed, so that
 * being empty means no word is left; it views the caller's text, which must outlive the object.
 * `number`, `flag` and `choice` draw on `word`, and `integer` on `number`, so a missing word fails
 * in one place for them.
 */
#include "playtest/Arguments.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "base/Text.h"

namespace lumenfold::playtest {
namespace {

constexpr std::string_view kBlanks = " \t\r";

std::string_view trim(std::string_view text) {
    // For blanks alone the search gives npos, which `min` caps at the length, so nothing is left.
    // The second search then gives npos too, and adding 1 wraps it to a length of 0.
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

}  // namespace

Arguments::Arguments(std::string_view line) {
    std::size_t comment = line.find('#');
    // A "#" inside a word is kept: "shot a#1 # note" leaves "shot a#1".
    while (comment != 0 && comment < line.size() &&
           kBlanks.find(line[comment - 1]) == std::string_view::npos) {
        comment = line.find('#', comment + 1);
    }
    mRest = trim(line.substr(0, comment));
}

void Arguments::expectEnd() const {
    if (!isEmpty()) {
        throw Failure{fmt::format("unexpected '{}'", mRest)};
    }
}

std::string_view Arguments::word() {
    if (isEmpty()) {
        throw Failure{"an argument is missing"};
    }
    const std::string_view word = mRest.substr(0, mRest.find_first_of(kBlanks));
    mRest = trim(mRest.substr(word.size()));
    return word;
}

std::string Arguments::path() {
    if (isEmpty()) {
        throw Failure{"a path is missing"};
    }
    return std::string(std::exchange(mRest, {}));
}

double Arguments::number(double lowest, double highest) {
    const std::string_view text = word();
    const auto number = parseNumber(text);
    if (!number || *number < lowest || *number > highest) {
        throw Failure{fmt::format("'{}' is no number from {} to {}", text, lowest, highest)};
    }
    return *number;
}

long Arguments::integer(long lowest, long highest) {
    const double value = number(static_cast<double>(lowest), static_cast<double>(highest));
    if (value != std::floor(value)) {
        throw Failure{fmt::format("{} is no whole number", value)};
    }
    return static_cast<long>(value);
}

bool Arguments::flag() {
    constexpr std::array<std::string_view, 6> kWords{"false", "true", "off", "on", "0", "1"};
    // The words alternate, so an odd place means true: "on" is at 3.
    return choice(kWords) % 2 == 1;
}

std::size_t Arguments::choice(std::span<const std::string_view> choices) {
    const std::string_view text = word();
    const auto found = std::ranges::find(choices, text);
    if (found == choices.end()) {
        throw Failure{fmt::format("'{}' is none of {}", text, fmt::join(choices, ", "))};
    }
    return found - choices.begin();
}

}  // namespace lumenfold::playtest
