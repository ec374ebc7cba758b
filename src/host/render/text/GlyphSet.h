#pragma once

#include <cstddef>
#include <map>
#include <utility>

#include "base/Rect.h"

namespace lumenfold::host {

/// One character's picture. Lengths are pixels of its page, and y grows downward.
struct Glyph {
    std::size_t page = 0;
    /// Where the picture lies on its page, in texture coordinates.
    Rect uv;
    /// Where it is drawn, from the pen's place at the top of the line.
    Rect area;
    /// How far the pen moves on.
    double advance = 0.0;
};

/// The glyphs of a font at one size.
struct GlyphSet {
    /// The text size at which a pixel of a page is one unit.
    double size = 1.0;
    double lineHeight = 0.0;
    std::map<char32_t, Glyph> glyphs;
    /// What is added to the advance between two characters.
    std::map<std::pair<char32_t, char32_t>, double> kerning;
};

}  // namespace lumenfold::host
