/*
 * Describes a font drawn as a grid of equal cells, working out all positions and metrics from the
 * size of the sheet without looking at its pixels.
 */
#include "builder/art/GlyphSheet.h"

#include <fmt/core.h>

namespace lumenfold::content {
namespace {

constexpr int kColumns = 16;
constexpr int kRows = 6;
// From the space, 32, to the tilde, 126, there are 95 characters, so the last of the 96 cells gets
// no entry.
constexpr int kGlyphCount = '~' - ' ' + 1;

/// The font's size and its base line, in fourteenths of a line.
constexpr int kLineUnits = 14;
constexpr int kSizeUnits = 12;
constexpr int kBaseUnits = 11;

}  // namespace

Result<std::string> describeGlyphSheet(const std::string& face, const Image& sheet) {
    if (sheet.width() % kColumns != 0 || sheet.height() % kRows != 0) {
        return Failure{
            fmt::format("the sheet doesn't divide into {} by {} cells", kColumns, kRows)};
    }
    const int width = sheet.width() / kColumns;
    const int height = sheet.height() / kRows;

    std::string text = fmt::format(
        "info face=\"{0}\" size={1}\n"
        "common lineHeight={2} base={3} scaleW={4} scaleH={5} pages=1\n"
        "page id=0 file=\"{0}.png\"\n"
        "chars count={6}\n",
        face, height * kSizeUnits / kLineUnits, height, height * kBaseUnits / kLineUnits,
        sheet.width(), sheet.height(), kGlyphCount);
    for (int index = 0; index < kGlyphCount; ++index) {
        // 'A' is 65 and so has index 33, which puts it in column 33 % 16 = 1 and row 33 / 16 = 2.
        text += fmt::format(
            "char id={0} x={1} y={2} width={3} height={4} xoffset=0 yoffset=0 xadvance={3} "
            "page=0 chnl=15\n",
            ' ' + index, index % kColumns * width, index / kColumns * height, width, height);
    }
    return text;
}

}  // namespace lumenfold::content
