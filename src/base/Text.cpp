/*
 * Converts between text and numbers and between UTF-8 and code points. The number functions do not
 * depend on the locale. The UTF-8 functions handle one character a call, so a caller decodes a
 * text by calling `takeUtf8` until the view is empty.
 */
#include "base/Text.h"

#include <charconv>
#include <cmath>

#include <fmt/core.h>

namespace lumenfold {
namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;

/// How many bytes the sequence that begins with `lead` has; 0 if it begins none.
std::size_t sequenceLength(unsigned char lead) {
    if (lead < 0x80U) {
        return 1;
    }
    // 0x80 to 0xBF only continue a sequence, 0xC0 and 0xC1 could only begin overlong forms, and
    // leads above 0xF4 would pass U+10FFFF.
    if (lead < 0xC2U || lead > 0xF4U) {
        return 0;
    }
    return lead < 0xE0U ? 2 : (lead < 0xF0U ? 3 : 4);
}

}  // namespace

std::string formatNumber(double number) {
    return fmt::format("{:.14g}", number);
}

std::optional<double> parseNumber(std::string_view text) {
    // `from_chars` takes no plus sign, so one is dropped here. "+-5" keeps its plus and therefore
    // fails.
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    double number = 0.0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // Rejects trailing characters, as in "12px", and the words for infinity and NaN, which
    // `from_chars` accepts.
    if (error != std::errc{} || stop != end || !std::isfinite(number)) {
        return std::nullopt;
    }
    return number;
}

std::string_view withoutByteOrderMark(std::string_view text) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    return text.starts_with(kByteOrderMark) ? text.substr(kByteOrderMark.size()) : text;
}

void appendUtf8(std::string& text, char32_t codePoint) {
    if (codePoint < 0x80U) {
        text += static_cast<char>(codePoint);
        return;
    }
    const unsigned tail = codePoint < 0x800U ? 1 : (codePoint < 0x10000U ? 2 : 3);
    // The shifted mask leaves the lead's marker in the low byte: 0xC0, 0xE0 or 0xF0 for one, two
    // or three tail bytes. U+00E9 gives 0xC3, then 0xA9.
    text += static_cast<char>((0xFF80U >> tail) | (codePoint >> (6U * tail)));
    for (unsigned i = tail; i-- > 0;) {
        text += static_cast<char>(0x80U | ((codePoint >> (6U * i)) & 0x3FU));
    }
}

char32_t takeUtf8(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    const std::size_t length = sequenceLength(lead);
    char32_t codePoint = length == 1 ? lead : lead & (0x7FU >> length);
    bool isValid = length > 0 && length <= text.size();
    for (std::size_t i = 1; isValid && i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        isValid = (byte & 0xC0U) == 0x80U;
        codePoint = (codePoint << 6U) | (byte & 0x3FU);
    }
    // After a malformed sequence only its first byte goes, so the next call looks afresh at the
    // bytes behind it.
    text.remove_prefix(isValid ? length : 1);
    return isValid ? codePoint : kReplacementCharacter;
}

}  // namespace lumenfold
