#pragma once

#include <string>

#include "base/Result.h"
#include "builder/art/Image.h"

namespace lumenfold::content {

/// The BMFont description of a monospaced font whose one page is `sheet`: the printable ASCII
/// characters in 6 rows of 16 equal cells, each a line high and an advance wide.
Result<std::string> describeGlyphSheet(const std::string& face, const Image& sheet);

}  // namespace lumenfold::content
