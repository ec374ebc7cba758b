#pragma once

#include <string>
#include <string_view>

#include "base/Result.h"
#include "base/Value.h"

namespace lumenfold {

/// How the bytes of a text relate to the characters of a JSON string.
enum class JsonText {
    /// The text is UTF-8. Bytes that are not are written as the replacement character.
    Utf8,
    /// Every byte is the code point of the same value, so that any text survives.
    Bytes,
};

/// Reads JSON of bounded nesting. Arrays become lists, members become fields under their names
/// (always texts), and `null` is the absent value.
Result<Value> parseJson(std::string_view json, JsonText encoding = JsonText::Utf8);

/// Writes JSON on one line. A table that is only a list becomes an array; any other, the empty
/// one too, becomes an object, its numeric keys written as names. Whole numbers have no fraction.
/// Fails for a cycle, too deep a nesting and a number that is not finite.
Result<std::string> writeJson(const Value& value, JsonText encoding = JsonText::Utf8);

}  // namespace lumenfold
