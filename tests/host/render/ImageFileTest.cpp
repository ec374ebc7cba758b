/*
 * Feeds hand-built image files to the decoder and compares the pixels it returns. Small helpers
 * put together a DDS header, pixel format and data as byte strings, so each case states its bits
 * openly. PNG files come from the picture class instead. The last test makes sure that damaged or
 * excessive input yields a failed result.
 */
#include "host/render/image/ImageFile.h"

#include <array>

#include "host/core/Compression.h"
#include "support/render/Picture.h"

namespace lumenfold::test {
namespace {

using namespace host;
using namespace std::string_literals;

std::string words(std::initializer_list<std::uint32_t> numbers) {
    // Writes each number low byte first, whatever the machine's own order: 0x001FF800 becomes 00
    // F8 1F 00.
    std::string bytes;
    for (const std::uint32_t number : numbers) {
        for (unsigned shift = 0; shift < 32; shift += 8) {
            bytes += static_cast<char>(number >> shift);
        }
    }
    return bytes;
}

/// `format` is the pixel format from its flags on.
std::string dds(std::uint32_t width, std::uint32_t height, const std::string& format,
                const std::string& data) {
    std::string file = "DDS " + words({124, 0x1007, height, width});
    // Zeros fill the header up to the flags of the pixel format at byte 80. The whole header ends
    // at 4 + 124 = 128, where the data begins. Height comes before width.
    file.resize(80);
    file += format;
    file.resize(128);
    return file + data;
}

std::string compressed(const char* code) {
    // The four letters follow the flags directly, as plain text.
    return words({0x4}) + code;
}

/// From red to blue; each row takes the four entries in their order.
const std::string kRedToBlue = words({0x001FF800, 0xE4E4E4E4});
// The order of the two end colours matters. With the smaller number first, DXT1 has three colours
// and a transparent entry, while DXT3 and DXT5 still mix four.
const std::string kBlueToRed = words({0xF800001F, 0xE4E4E4E4});

TEST(ImageFileTest, APngComesBackAsItWasWrittenAlsoWhenWrapped) {
    // The alpha 0.4 is exactly 102 of 255, so storing it in eight bits loses nothing and the
    // pictures can be compared for equality.
    const Picture picture =
        Picture::ofRows({{kRed, kGreen.withAlpha(0.4)}, {kTransparent, kWhite}});
    for (const std::string& file : {picture.png(), deflate(picture.png(), Wrapper::Gzip)}) {
        const Result<ImageFile> read = decodeImageFile(file);
        ASSERT_TRUE(read) << read.reason();
        // The wrapped file must report the format of what is inside.
        EXPECT_EQ(read->format, ImageFormat::Png);
        EXPECT_TRUE(Picture(read->image) == picture);
    }
}

TEST(ImageFileTest, ReadsEveryKindOfDds) {
    struct Case {
        std::string format;
        std::string data;
        std::array<Color, 4> row;
    };
    // The two mixed entries lie a third and two thirds of the way from the first end colour to the
    // second.
    const Color reddish{2.0 / 3.0, 0.0, 1.0 / 3.0};
    const Color bluish{1.0 / 3.0, 0.0, 2.0 / 3.0};
    // DXT3 spends four bits on each alpha, lowest first: 0x063F gives 15, 3, 6 and 0 of 15, so 1,
    // 0.2, 0.4 and 0. In the second DXT5 case entry 2 is a fifth of 0.4, 0.08, and entry 7 is
    // full. Uncompressed formats list flags, an unused code, bits per pixel and the channel masks;
    // pixels narrower than a word start at its low end, so 0x07E0F800 is red, then green.
    const std::vector<Case> cases{
        {compressed("DXT1"), kRedToBlue, {kRed, kBlue, reddish, bluish}},
        {compressed("DXT1"), kBlueToRed, {kBlue, kRed, {0.5, 0.0, 0.5}, kTransparent}},
        {compressed("DXT3"),
         words({0x063F, 0}) + kBlueToRed,
         {kBlue, kRed.withAlpha(0.2), bluish.withAlpha(0.4), reddish.withAlpha(0.0)}},
        // The alphas 0, 1, 2 and 7 of eight from full to none, then of six from none to 0.4.
        {compressed("DXT5"),
         words({0x0E8800FF, 0}) + kRedToBlue,
         {kRed, kBlue.withAlpha(0.0), reddish.withAlpha(6.0 / 7.0), bluish.withAlpha(1.0 / 7.0)}},
        {compressed("DXT5"),
         words({0x0E886600, 0}) + kRedToBlue,
         {kRed.withAlpha(0.0), kBlue.withAlpha(0.4), reddish.withAlpha(0.08), bluish}},
        {words({0x41, 0, 32, 0xFF0000, 0xFF00, 0xFF, 0xFF000000}),
         words({0xFFFF0000, 0xFF00FF00, 0x330000FF, 0}),
         {kRed, kGreen, kBlue.withAlpha(0.2), kTransparent}},
        {words({0x40, 0, 16, 0xF800, 0x07E0, 0x001F}),
         words({0x07E0F800, 0x0000001F}),
         {kRed, kGreen, kBlue, kBlack}},
        {words({0x20000, 0, 8, 0xFF}), "\xFF\x33\0\0"s, {kWhite, {0.2, 0.2, 0.2}, kBlack, kBlack}},
        // The channels that the masks leave out read no colour and full opacity.
        {words({0x40, 0, 8, 0xFF}),
         "\x80\xFF\0\0"s,
         {Color{128.0 / 255, 0.0, 0.0}, kRed, kBlack, kBlack}},
        {words({0x40, 0, 16, 0xFF, 0xFF00}),
         words({0xFF0000FF, 0}),
         {kRed, kGreen, kBlack, kBlack}},
        {words({0x40, 0, 16, 0, 0, 0xFFFF}),
         words({0xFFFF3333, 0}),
         {Color{0.0, 0.0, 0.2}, kBlue, kBlack, kBlack}},
        {words({0x2, 0, 8, 0, 0, 0, 0xFF}),
         "\xFF\x33\0\0"s,
         {kBlack, kBlack.withAlpha(0.2), kTransparent, kTransparent}},
        {words({0x20001, 0, 16, 0xFF, 0, 0, 0xFF00}),
         words({0xFF33FFFF, 0x000000FF}),
         {kWhite, Color{0.2, 0.2, 0.2}, kWhite.withAlpha(0.0), kTransparent}},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // One row of four pixels takes just the top row of a 4 by 4 block.
        const Result<ImageFile> read = decodeImageFile(dds(4, 1, cases[i].format, cases[i].data));
        ASSERT_TRUE(read) << "case " << i << ": " << read.reason();
        EXPECT_EQ(read->format, ImageFormat::Dds);
        for (int x = 0; x < 4; ++x) {
            EXPECT_THAT(Picture(read->image).at(x, 0), IsColor(cases[i].row.at(x))) << "case " << i;
        }
    }
}

TEST(ImageFileTest, BlocksAreLaidOutInRowsAndCutAtTheEdges) {
    const std::string green = words({0x07E007E0, 0});
    // Five by six pixels need two blocks across and two down, stored row by row.
    const auto read =
        decodeImageFile(dds(5, 6, compressed("DXT1"), green + kBlueToRed + kRedToBlue + green));
    const Picture picture(read->image);
    // This is the first column of the second block, in the last row above the next line of blocks.
    EXPECT_EQ(picture.at(4, 3), kBlue);
    EXPECT_EQ(picture.at(0, 5), kRed);
    // The first block is whole. Of the last, one column and two rows lie inside the picture.
    EXPECT_EQ(picture.count(kGreen), 16 + 2);
}

TEST(ImageFileTest, RefusesWhatIsCutShortOversizedOrUnknown) {
    const std::string png = Picture(8, 8, kRed).png();
    const std::string blocks = dds(8, 4, compressed("DXT1"), kRedToBlue + kRedToBlue);
    // A PNG holds all its pixels without the 16 bytes of its last checksum and its end mark.
    for (const std::string& whole :
         {png.substr(0, png.size() - 16), blocks, deflate(blocks, Wrapper::Gzip)}) {
        // Tries each length short of the whole, from the empty file up, so that no cut in the
        // header, the data or the wrapper passes.
        for (std::size_t size = 0; size < whole.size(); ++size) {
            EXPECT_FALSE(decodeImageFile(whole.substr(0, size))) << size << " of " << whole.size();
        }
    }
    // With this much data a refusal can't be blamed on missing bytes: even 4097 by 1 needs just
    // 1025 blocks of 8 bytes.
    const std::string plenty(1 << 16, '\0');
    EXPECT_FALSE(decodeImageFile(dds(4097, 1, compressed("DXT1"), plenty)));
    // Rounding this size up to whole blocks in 32 bits would wrap around to almost nothing, and
    // the data would seem to suffice.
    EXPECT_FALSE(decodeImageFile(dds(0xFFFFFFFF, 0xFFFFFFFF, compressed("DXT1"), plenty)));
    EXPECT_FALSE(decodeImageFile(dds(0, 4, compressed("DXT1"), plenty)));
    EXPECT_FALSE(decodeImageFile(dds(4, 4, compressed("DX10"), plenty)));
    EXPECT_FALSE(decodeImageFile(dds(4, 4, words({0x40, 0, 128}), plenty)));
}

}  // namespace
}  // namespace lumenfold::test
