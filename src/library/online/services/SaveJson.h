#pragma once

#include <string>
#include <string_view>

#include "base/Result.h"
#include "base/Value.h"

namespace lumenfold::CVCommon {

/// A table as the JSON text of a save. Fails for any other value and for what JSON cannot hold.
Result<std::string> encodeSave(const Value& table);

/// The table of a save's text. A member whose name is a whole number comes back under that number.
Result<Value> decodeSave(std::string_view json);

}  // namespace lumenfold::CVCommon
