#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lumenfold {

/// A number as the log and the screens write it: up to 14 significant digits, and no fraction
/// when it is whole.
std::string formatNumber(double number);

/// The finite decimal number that `text` is from end to end, whatever the locale.
std::optional<double> parseNumber(std::string_view text);

/// `text` without the UTF-8 byte-order mark that some editors write at the start of a file.
std::string_view withoutByteOrderMark(std::string_view text);

/// Appends the UTF-8 form of a code point.
void appendUtf8(std::string& text, char32_t codePoint);

/// Removes the first character from a text that is not empty and returns it. A byte that begins no
/// UTF-8 sequence counts as the replacement character.
char32_t takeUtf8(std::string_view& text);

}  // namespace lumenfold
