#pragma once

#include <string>
#include <string_view>

#include "base/Result.h"
#include "base/Value.h"

namespace lumenfold {

/// The deepest nesting of tables that a document or a JSON text may have.
inline constexpr int kMaxNesting = 64;

/// Reads a data document: the word `return` and one table constructor of named fields
/// (`name =`, `["text"] =`, `[3] =`), positional entries, numbers, quoted texts, `true`, `false`,
/// `nil` and further constructors, with `--` comments. Nothing in it is evaluated. The reason of a
/// failure begins with the line, as in "line 3: expected '}'".
Result<Value> parseDocument(std::string_view text);

/// The document that `parseDocument` reads back as `table`, every number exact. Fails for what a
/// document cannot hold: a cycle, too deep a nesting, a number that is not finite, a table as key.
Result<std::string> writeDocument(const Value& table);

}  // namespace lumenfold
