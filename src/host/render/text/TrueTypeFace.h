#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Result.h"
#include "host/render/Image.h"
#include "host/render/text/GlyphSet.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace lumenfold::host {

/// Glyphs with the pages that hold their pictures: white, with their coverage as alpha.
struct RasterizedGlyphs {
    GlyphSet glyphs;
    std::vector<Image> pages;
};

/// A font of outlines, in any format that FreeType reads.
class TrueTypeFace {
public:
    /// Larger text is drawn from glyphs of this size, magnified.
    static constexpr int kMaxPixelSize = 128;

    static Result<std::unique_ptr<TrueTypeFace>> open(std::string bytes);

    TrueTypeFace(const TrueTypeFace&) = delete;
    TrueTypeFace& operator=(const TrueTypeFace&) = delete;
    ~TrueTypeFace();

    /// Draws those of the characters that the font has, `pixelSize` pixels to the em.
    RasterizedGlyphs rasterize(int pixelSize, std::u32string_view characters);

private:
    explicit TrueTypeFace(std::string bytes) : mBytes(std::move(bytes)) {}

    void readKerning(GlyphSet& glyphs) const;

    /// FreeType reads from these for as long as the face is open.
    std::string mBytes;
    FT_LibraryRec_* mLibrary = nullptr;
    FT_FaceRec_* mFace = nullptr;
};

}  // namespace lumenfold::host
