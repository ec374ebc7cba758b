/*
 * Turns a bitmap font description or an outline font into glyphs with page textures that text is
 * set from. A load replaces the old content only after everything has been read and checked, so a
 * failed load leaves the earlier glyphs and the revision as they were. Bitmap glyphs are then
 * fixed, while outline glyphs are drawn on request, one set for each pixel size, and a set grows
 * when a text brings new characters.
 */
#include "host/render/Font.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "base/Text.h"
#include "host/render/text/BmFont.h"
#include "host/render/text/FontPages.h"
#include "host/render/text/TrueTypeFace.h"

namespace lumenfold::host {
namespace {

/// Outlines have no size of their own.
constexpr double kDefaultOutlineSize = 16.0;

std::shared_ptr<Texture> newPage() {
    auto page = std::make_shared<Texture>();
    page->setFilter(TextureFilter::Linear, TextureFilter::Linear);
    return page;
}

// The first page that fails ends the whole load, so a result has one texture for every name, in
// the order that the glyphs' page numbers index.
Result<std::vector<std::shared_ptr<Texture>>> loadPages(const Files& files, std::string_view folder,
                                                        const std::vector<std::string>& names) {
    std::vector<std::shared_ptr<Texture>> pages;
    for (const std::string& name : names) {
        pages.push_back(newPage());
        pages.back()->load(files, std::string(folder) + name);
        if (!pages.back()->isLoadSuccessful()) {
            return Failure{fmt::format("its page {} could not be loaded", name)};
        }
    }
    return pages;
}

/// Drawn at once, so that most texts need nothing more.
std::u32string printableAscii() {
    std::u32string characters;
    for (char32_t character = U' '; character <= U'~'; ++character) {
        characters += character;
    }
    return characters;
}

// Control characters below the space are skipped and each other character is listed once: "abba"
// with nothing known gives "ab".
std::u32string charactersMissing(std::string_view text, std::u32string_view known) {
    std::u32string missing;
    while (!text.empty()) {
        const char32_t character = takeUtf8(text);
        if (character >= U' ' && known.find(character) == std::u32string::npos &&
            missing.find(character) == std::u32string::npos) {
            missing += character;
        }
    }
    return missing;
}

std::shared_ptr<const FontPages> rasterize(TrueTypeFace& face, int pixelSize,
                                           std::u32string characters) {
    RasterizedGlyphs drawn = face.rasterize(pixelSize, characters);
    // The characters are moved only after the face has used them. They are the ones asked for,
    // whether or not the face had glyphs for them, so an absent one is not asked for again with
    // each text.
    FontPages pages{.glyphs = std::move(drawn.glyphs), .characters = std::move(characters)};
    for (Image& image : drawn.pages) {
        pages.textures.emplace_back(newPage())->setImage(std::move(image));
    }
    return std::make_shared<const FontPages>(std::move(pages));
}

}  // namespace

Font::Font() = default;

Font::~Font() = default;

Result<> Font::loadBMFont(const Files& files, std::string_view path,
                          std::vector<std::shared_ptr<Texture>> pages) {
    const Result<std::string> text = files.read(path);
    Result<BmFont> font = text ? parseBmFont(*text) : text.failure();
    if (!font) {
        return font.failure();
    }
    if (pages.empty()) {
        // Without a slash `rfind` gives npos, and adding 1 wraps it to 0, so the folder is empty.
        auto named = loadPages(files, path.substr(0, path.rfind('/') + 1), font->pageFiles);
        if (!named) {
            return named.failure();
        }
        pages = std::move(*named);
    }
    // With two pages the numbers 0 and 1 pass and 2 fails. This comes before `clear`, so that a
    // mismatch costs nothing.
    for (const auto& [character, glyph] : font->glyphs.glyphs) {
        if (glyph.page >= pages.size()) {
            return Failure{fmt::format("it has no page {}", glyph.page)};
        }
    }
    clear();
    mBitmap = std::make_shared<const FontPages>(
        FontPages{.glyphs = std::move(font->glyphs), .textures = std::move(pages)});
    return {};
}

Result<> Font::loadTrueType(const Files& files, std::string_view path) {
    Result<std::string> bytes = files.read(path);
    auto face = bytes ? TrueTypeFace::open(std::move(*bytes)) : bytes.failure();
    if (!face) {
        return face.failure();
    }
    clear();
    mOutlines = std::move(*face);
    return {};
}

bool Font::isEmpty() const {
    return !mBitmap && !mOutlines;
}

double Font::size() const {
    return mBitmap ? mBitmap->glyphs.size : kDefaultOutlineSize;
}

std::shared_ptr<const FontPages> Font::pagesFor(double textSize, std::string_view text) {
    if (!mOutlines) {
        return mBitmap;
    }
    // Below the limit, 12.2 rounds up to 13 and shares the glyphs of that size. `fmin` gives the
    // limit for a size that is not a number, so the cast never meets one.
    const auto pixelSize =
        static_cast<int>(std::fmin(std::ceil(textSize), TrueTypeFace::kMaxPixelSize));
    std::shared_ptr<const FontPages>& pages = mRasterized[pixelSize];
    if (!pages) {
        const std::u32string common = printableAscii();
        pages = rasterize(*mOutlines, pixelSize, common + charactersMissing(text, common));
    } else if (const auto missing = charactersMissing(text, pages->characters); !missing.empty()) {
        // The whole set is drawn anew and takes the old one's place in the map. Whoever still
        // holds the old set keeps its glyphs and textures, since it is shared and never altered.
        pages = rasterize(*mOutlines, pixelSize, pages->characters + missing);
    }
    return pages;
}

// Dropping both kinds leaves the next load as the only source, which `pagesFor` needs because it
// looks for outlines first.
void Font::clear() {
    mBitmap.reset();
    mOutlines.reset();
    mRasterized.clear();
    ++mRevision;
}

}  // namespace lumenfold::host
