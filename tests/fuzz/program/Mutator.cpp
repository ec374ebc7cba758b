// A text with a byte changed at random is mostly refused by its parser, and what is built from it
// is never reached. So every other mutation keeps the form, and makes one value an awkward one.

#include <array>
#include <string>

#include "base/Random.h"

namespace lumenfold::fuzz {
namespace {

constexpr auto kAwkwardValues = std::to_array<std::string_view>(
    {"0",    "-1",   "1",     "2",     "0.5",    "255",        "65536",       "1e-9",
     "1e9",  "1e38", "-1e38", "1e308", "-1e308", "1e-308",     "2147483647",  "-2147483648",
     "1e18", "{}",   "[]",    "\"\"",  "true",   "4294967296", "{0, {1e308}}"});

/// False when no number follows the place that chance has picked.
bool replaceNumber(std::string& text, Random& random) {
    constexpr std::string_view kNumberCharacters = "0123456789.-";
    const std::size_t digit =
        text.find_first_of("0123456789", random.between(0, static_cast<int>(text.size())));
    if (digit == std::string::npos) {
        return false;
    }
    // One past `npos` is 0.
    const std::size_t first = text.find_last_not_of(kNumberCharacters, digit) + 1;
    text.replace(first, text.find_first_not_of(kNumberCharacters, digit) - first,
                 kAwkwardValues[random.between(0, static_cast<int>(kAwkwardValues.size()) - 1)]);
    return true;
}

}  // namespace

extern "C" std::size_t LLVMFuzzerMutate(char* data, std::size_t size, std::size_t maxSize);

extern "C" std::size_t LLVMFuzzerCustomMutator(char* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    Random random(seed);
    std::string text(data, size);
    if (random.next() < 0.5 && replaceNumber(text, random) && text.size() <= maxSize) {
        return text.copy(data, text.size());
    }
    return LLVMFuzzerMutate(data, size, maxSize);
}

}  // namespace lumenfold::fuzz
