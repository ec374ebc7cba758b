#pragma once

#include <string_view>

#include "base/Result.h"
#include "builder/sound/Score.h"

namespace lumenfold::content {

/// Reads a score in the notation that docs/content.md describes. `common` is read first: the parts
/// and phrases that every score may use. A failure names the line.
Result<Score> readScore(std::string_view text, std::string_view common = {});

}  // namespace lumenfold::content
