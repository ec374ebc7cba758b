#pragma once

#include <string_view>
#include <vector>

#include "base/Result.h"
#include "builder/patterns/Pattern.h"

namespace lumenfold::content {

/// Reads patterns in the notation that docs/content.md describes. A failure names the line.
Result<std::vector<Pattern>> readPatterns(std::string_view text);

}  // namespace lumenfold::content
