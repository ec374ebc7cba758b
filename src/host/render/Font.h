#pragma once

#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "base/Result.h"
#include "host/core/Files.h"
#include "host/render/Texture.h"

namespace lumenfold::host {

class TrueTypeFace;
struct FontPages;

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
    /// The text size that the font was made for.
    double size() const;

    /// The glyphs that set `text` best at a size, or none from an empty font.
    std::shared_ptr<const FontPages> pagesFor(double textSize, std::string_view text);
    /// Changes with every load.
    int revision() const { return mRevision; }

private:
    void clear();

    std::shared_ptr<const FontPages> mBitmap;
    std::unique_ptr<TrueTypeFace> mOutlines;
    /// What has been drawn of the outlines, by its size in pixels.
    std::map<int, std::shared_ptr<const FontPages>> mRasterized;
    int mRevision = 0;
};

}  // namespace lumenfold::host
