#pragma once

#include <string_view>

#include "base/Result.h"
#include "base/Value.h"

namespace lumenfold::tools {

/// Reads what `CVKiln::Pickle::dumps` writes, and nothing else of the pickle format.
Result<Value> unpickle(std::string_view text);

}  // namespace lumenfold::tools
