#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/Result.h"
#include "host/render/text/GlyphSet.h"

namespace lumenfold::host {

struct BmFont {
    GlyphSet glyphs;
    /// The names of the page images, which lie beside the description.
    std::vector<std::string> pageFiles;
};

/// Reads a glyph description in the text form of the BMFont format.
Result<BmFont> parseBmFont(std::string_view text);

}  // namespace lumenfold::host
