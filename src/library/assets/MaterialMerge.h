#pragma once

#include "base/Value.h"

namespace lumenfold::CVCommon {

/// A new material description: that of the parent (absent for none) with the child's over it.
/// Shader values and switches are replaced by name, flags are joined, and every other field is
/// replaced whole. The result shares no table with either.
Value mergeMaterialData(const Value& parent, const Value& child);

}  // namespace lumenfold::CVCommon
