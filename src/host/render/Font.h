#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "base/Result.h"
#include "host/core/Files.h"
#include "host/render/Texture.h"

namespace lumenfold::host {

/// Glyphs for text boxes; always held by a `std::shared_ptr`. An empty font draws nothing.
class Font {
public:
    Font();
    ~Font();

    /// A glyph description in the BMFont text format. Without `pages` the page images that it
    /// names are loaded from beside it.
    Result<> loadBMFont(const Files& files, std::string_view path,
                        std::vector<std::shared_ptr<Texture>> pages = {});
    /// An outline font, whose glyphs are rasterised as they are needed.
    Result<> loadTrueType(const Files& files, std::string_view path);

    bool isEmpty() const;
};

}  // namespace lumenfold::host
