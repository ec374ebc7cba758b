#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "base/Rect.h"
#include "host/render/text/GlyphSet.h"

namespace lumenfold::host {

struct PlacedGlyph {
    /// Its character's place in the text, counted in characters from 0.
    std::size_t character = 0;
    std::size_t page = 0;
    Rect uv;
    /// From the top left corner of the frame, with y growing downward.
    Rect area;
};

/// What a text is set into.
struct TextFrame {
    /// Width and height. A side of 0 sets no limit.
    Vec2 size;
    double textSize = 1.0;
    /// The part of a line's spare room that goes before it: 0 at the left, 1 at the right.
    double justification = 0.0;
};

/// Sets UTF-8 text in lines, and replaces the content of `placed` by its glyphs. Lines break at
/// line breaks, else between words, else within a word that fills a line. Lines below the frame
/// are left out, though never the first, and so are characters that the font lacks.
void layOutText(std::string_view text, const GlyphSet& glyphs, const TextFrame& frame,
                std::vector<PlacedGlyph>& placed);

}  // namespace lumenfold::host
