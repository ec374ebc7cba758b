#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/render/Texture.h"
#include "host/render/text/GlyphSet.h"

namespace lumenfold::host {

/// Glyphs that are ready to be drawn.
struct FontPages {
    GlyphSet glyphs;
    /// There is one for the page of every glyph that has a picture.
    std::vector<std::shared_ptr<Texture>> textures;
    /// Of an outline font: all that were asked for, also those that it lacks.
    std::u32string characters;
};

}  // namespace lumenfold::host
