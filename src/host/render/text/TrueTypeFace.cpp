/*
 * Turns a font held in memory into glyph pictures and measurements with FreeType. Opening starts
 * the library and the face. Rasterizing then sets a size on that face, loads the characters one by
 * one, packs each picture into a page and records where it lies. The face is shared state with a
 * single slot for the loaded glyph, so each glyph is packed and measured before the next one is
 * loaded. Kerning comes last, when the glyph table is filled and the size is still set.
 */
#include "host/render/text/TrueTypeFace.h"

#include <algorithm>
#include <bit>

#include <freetype/freetype.h>

#include "host/render/image/ImageLimits.h"

namespace lumenfold::host {
namespace {

/// A page is this many ems wide and high, which holds the printable ASCII characters.
constexpr unsigned kEmsToAPage = 8;
// Keeps pages for tiny text from becoming tiny too: at 4 pixels, 4 * 8 = 32 is raised to 64.
constexpr unsigned kMinPageSide = 64;
/// Empty pixels between glyphs, so that filtering never reaches a neighbour.
constexpr unsigned kGap = 1;

// FreeType gives these lengths in 64ths of a pixel, so 96 becomes 1.5.
double toPixels(FT_Pos sixtyFourths) {
    return static_cast<double>(sixtyFourths) / 64.0;
}

/// Lays glyph pictures side by side in rows, and opens a new page when one is full.
class PagePacker {
public:
    PagePacker(std::vector<Image>& pages, unsigned side) : mPages(pages), mSide(side) {}

    // place() needs this test to have passed, or it could write outside a page. On a page of 64
    // the longest side that fits is 62, with a gap on either side. A pitch of 0 or more means that
    // the rows are stored from the top down, as copy() reads them.
    bool accepts(const FT_Bitmap& bitmap) const {
        return bitmap.pixel_mode == FT_PIXEL_MODE_GRAY && bitmap.pitch >= 0 &&
               std::max(bitmap.width, bitmap.rows) + 2 * kGap <= mSide;
    }

    /// Copies the picture in, and tells `glyph` where it is.
    void place(const FT_Bitmap& bitmap, Glyph& glyph) {
        // On a side of 64 with mX at 50, a width of 13 still fits, as 50 + 13 + 1 = 64; a width of
        // 14 moves to the next row.
        if (mX + bitmap.width + kGap > mSide) {
            mX = kGap;
            mY = mNextRowY;
        }
        // Tested after the wrap, since the new row may be the one that runs off the bottom.
        // Opening a page resets the position, which the lines below then read.
        if (mPages.empty() || mY + bitmap.rows + kGap > mSide) {
            openPage();
        }
        copy(bitmap);

        const double side = mSide;
        glyph.page = mPages.size() - 1;
        // As fractions of the page: a picture 16 wide at x 32 on a page of 128 runs from 0.25 to
        // 0.375.
        glyph.uv = {mX / side, mY / side, (mX + bitmap.width) / side, (mY + bitmap.rows) / side};
        mX += bitmap.width + kGap;
        // The tallest picture of the row decides where the next row starts.
        mNextRowY = std::max(mNextRowY, mY + bitmap.rows + kGap);
    }

private:
    void openPage() {
        // White even where it is transparent, or filtering would darken the edges.
        Image& page = mPages.emplace_back(*allocateImage(mSide, mSide));
        for (std::size_t i = 0; i < page.pixels.size(); i += kBytesPerPixel) {
            std::fill_n(&page.pixels[i], kBytesPerPixel - 1, 255);
        }
        mX = mY = mNextRowY = kGap;
    }

    void copy(const FT_Bitmap& bitmap) {
        const auto pitch = static_cast<std::size_t>(bitmap.pitch);
        for (std::size_t row = 0; row < bitmap.rows; ++row) {
            for (std::size_t column = 0; column < bitmap.width; ++column) {
                const std::size_t pixel = (mY + row) * mSide + mX + column;
                // The last byte of the pixel is its alpha; the colour bytes stay white.
                mPages.back().pixels[(pixel + 1) * kBytesPerPixel - 1] =
                    bitmap.buffer[row * pitch + column];
            }
        }
    }

    std::vector<Image>& mPages;
    unsigned mSide;
    unsigned mX = kGap;
    unsigned mY = kGap;
    unsigned mNextRowY = kGap;
};

}  // namespace

Result<std::unique_ptr<TrueTypeFace>> TrueTypeFace::open(std::string bytes) {
    // The bytes are moved in first, because the face must point at the member that lives as long
    // as it does. On failure the destructor releases whatever was opened.
    std::unique_ptr<TrueTypeFace> font(new TrueTypeFace(std::move(bytes)));
    if (FT_Init_FreeType(&font->mLibrary) != 0 ||
        FT_New_Memory_Face(font->mLibrary, reinterpret_cast<const FT_Byte*>(font->mBytes.data()),
                           static_cast<FT_Long>(font->mBytes.size()), 0, &font->mFace) != 0 ||
        !FT_IS_SCALABLE(font->mFace)) {
        return Failure{"it is not a font of outlines"};
    }
    return font;
}

TrueTypeFace::~TrueTypeFace() {
    // This closes the face too.
    FT_Done_FreeType(mLibrary);
}

RasterizedGlyphs TrueTypeFace::rasterize(int pixelSize, std::u32string_view characters) {
    // A size of 0 becomes 1 and 200 becomes 128; the result carries the size that was used.
    const auto size = static_cast<unsigned>(std::clamp(pixelSize, 1, kMaxPixelSize));
    RasterizedGlyphs result;
    if (FT_Set_Pixel_Sizes(mFace, 0, size) != 0) {
        return result;
    }
    result.glyphs.size = size;
    result.glyphs.lineHeight = toPixels(mFace->size->metrics.height);
    const double baseline = toPixels(mFace->size->metrics.ascender);

    // At 20 pixels, 20 * 8 = 160 is rounded up to a page side of 256.
    PagePacker packer(result.pages, std::max(kMinPageSide, std::bit_ceil(size * kEmsToAPage)));
    for (const char32_t character : characters) {
        const FT_UInt index = FT_Get_Char_Index(mFace, character);
        // Index 0 stands for a character that the font lacks. Bitmaps embedded in the font are
        // passed over, so pictures come from the outlines.
        if (index == 0 || FT_Load_Glyph(mFace, index, FT_LOAD_RENDER | FT_LOAD_NO_BITMAP) != 0) {
            continue;
        }
        const FT_GlyphSlotRec& drawn = *mFace->glyph;
        Glyph& glyph = result.glyphs.glyphs[character];
        glyph.advance = toPixels(drawn.advance.x);
        // A glyph whose picture is refused keeps its advance, so the text after it still moves on.
        if (packer.accepts(drawn.bitmap)) {
            packer.place(drawn.bitmap, glyph);
            const double left = drawn.bitmap_left;
            // FreeType counts bitmap_top upward from the baseline, while y grows downward here:
            // with a baseline of 15 and a bitmap_top of 12 the picture starts at 3.
            const double top = baseline - drawn.bitmap_top;
            glyph.area = {left, top, left + drawn.bitmap.width, top + drawn.bitmap.rows};
        }
    }
    readKerning(result.glyphs);
    return result;
}

// Looks up every ordered pair, so 100 glyphs cost 10,000 lookups. The shifts are scaled to the
// size set on the face, and pairs without one are not stored.
void TrueTypeFace::readKerning(GlyphSet& glyphs) const {
    if (!FT_HAS_KERNING(mFace)) {
        return;
    }
    for (const auto& first : glyphs.glyphs) {
        const FT_UInt firstIndex = FT_Get_Char_Index(mFace, first.first);
        for (const auto& second : glyphs.glyphs) {
            FT_Vector shift{};
            FT_Get_Kerning(mFace, firstIndex, FT_Get_Char_Index(mFace, second.first),
                           FT_KERNING_DEFAULT, &shift);
            if (shift.x != 0) {
                glyphs.kerning[{first.first, second.first}] = toPixels(shift.x);
            }
        }
    }
}

}  // namespace lumenfold::host
