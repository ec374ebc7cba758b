#pragma once

#include <span>
#include <string>
#include <string_view>

#include "base/Result.h"

namespace lumenfold::playtest {

/// The words of a script's line, taken from left to right. A word that is missing or does not fit
/// throws a `Failure`.
class Arguments {
public:
    /// A "#" that begins a word ends the line.
    explicit Arguments(std::string_view line);

    bool isEmpty() const { return mRest.empty(); }
    void expectEnd() const;

    std::string_view word();
    /// The rest of the line, which may hold blanks.
    std::string path();
    double number(double lowest, double highest);
    long integer(long lowest, long highest);
    /// "true", "on" or "1", or "false", "off" or "0".
    bool flag();
    /// The place of the next word among `choices`.
    std::size_t choice(std::span<const std::string_view> choices);

private:
    std::string_view mRest;
};

}  // namespace lumenfold::playtest
