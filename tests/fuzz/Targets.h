#pragma once

#include <span>
#include <string_view>

#include "fuzz/Seeds.h"

namespace lumenfold::fuzz {

/// One reader of outside input, as the fuzzer sees it.
struct Target {
    std::string_view name;
    /// Reads the input, and uses what it has read as a program would. True if it was accepted.
    bool (*read)(std::string_view input);
    /// Inputs that are accepted.
    Seeds (*seeds)();
};

std::span<const Target> targets();

}  // namespace lumenfold::fuzz
