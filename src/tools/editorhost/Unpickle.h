#pragma once

#include <string_view>

#include "base/Result.h"
#include "base/Value.h"

namespace lumenfold::tools {

/// Reads what `CVKiln::Pickle::dumps` writes, and nothing else of the pickle format. Fails for what
/// no document can hold: a cycle, too deep a nesting, a table as key, millions of values.
Result<Value> unpickle(std::string_view text);

}  // namespace lumenfold::tools
