/*
 * Parses the text form of a BMFont description line by line into glyphs, kerning pairs and the
 * names of page images. Each line is split into a tag and named fields, and a reader collects what
 * the known tags say. The line with the page size has to come before the glyphs, whose texture
 * coordinates are divided by it. Only at the end is it checked that there are glyphs and a line
 * height.
 */
#include "host/render/text/BmFont.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <fmt/core.h>

#include "base/Text.h"

namespace lumenfold::host {
namespace {

// The carriage return counts as a blank, so that Windows line endings do not end up in the last
// value.
constexpr std::string_view kBlanks = " \t\r";
constexpr std::size_t kMaxPages = 256;
constexpr std::size_t kCodePointCount = 0x110000;

/// Removes and returns what comes before the first of `ends`, and removes that too.
std::string_view takeUntil(std::string_view& text, std::string_view ends) {
    // If none of `ends` occurs, all of the text is taken, and the minimum below keeps the removal
    // within it. From "id=65 x=2", the end "=" takes "id" and leaves "65 x=2".
    const std::string_view taken = text.substr(0, text.find_first_of(ends));
    text.remove_prefix(std::min(taken.size() + 1, text.size()));
    return taken;
}

void skipBlanks(std::string_view& text) {
    // For text of nothing but blanks the search finds no position, and the minimum removes
    // everything.
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
}

/// One line: a tag, then fields written `name=value` or `name="value"`.
class Line {
public:
    explicit Line(std::string_view text) {
        skipBlanks(text);
        mTag = takeUntil(text, kBlanks);
        // Each round removes at least one character, so malformed lines end the loop too. A quoted
        // value runs to its closing quote and may contain blanks, as in file="my font.png".
        for (skipBlanks(text); !text.empty(); skipBlanks(text)) {
            const std::string_view name = takeUntil(text, "=");
            const bool quoted = text.starts_with('"');
            text.remove_prefix(quoted ? 1 : 0);
            // Of fields with the same name the first one stays. Names and values are views, so the
            // parsed text has to outlive the line.
            mFields.emplace(name, takeUntil(text, quoted ? "\"" : kBlanks));
        }
    }

    std::string_view tag() const { return mTag; }

    std::string_view text(std::string_view name) const {
        const auto field = mFields.find(name);
        return field != mFields.end() ? field->second : std::string_view();
    }

    // A field that is missing or not a number counts as 0, so a glyph without a page is on page 0.
    double number(std::string_view name) const { return parseNumber(text(name)).value_or(0.0); }

    /// The field as a number from 0 to below `count`.
    std::optional<std::size_t> index(std::string_view name, std::size_t count) const {
        const double value = number(name);
        // The range is checked before the cast, which is undefined for numbers that do not fit.
        // With a count of 256, 255 passes, while -1 and 256 give nothing.
        if (value < 0.0 || value >= static_cast<double>(count)) {
            return std::nullopt;
        }
        return static_cast<std::size_t>(value);
    }

private:
    std::string_view mTag;
    std::map<std::string_view, std::string_view> mFields;
};

class Reader {
public:
    Result<> read(const Line& line) {
        if (line.tag() == "info") {
            // A negative size says that it was matched to the characters, not to their cells.
            mSize = std::abs(line.number("size"));
        } else if (line.tag() == "common") {
            mFont.glyphs.lineHeight = line.number("lineHeight");
            mPageSize = {line.number("scaleW"), line.number("scaleH")};
        } else if (line.tag() == "page") {
            return readPage(line);
        } else if (line.tag() == "char") {
            return readGlyph(line);
        } else if (line.tag() == "kerning") {
            readKerning(line);
        }
        // Other tags, and blank lines, whose tag is empty, are passed over without an error.
        return {};
    }

    Result<BmFont> finish() {
        if (mFont.glyphs.glyphs.empty() || mFont.glyphs.lineHeight <= 0.0) {
            return Failure{"it describes no glyphs, or no height of a line"};
        }
        // Without a usable size, the height of a line stands in, so that the size is above zero.
        mFont.glyphs.size = mSize > 0.0 ? mSize : mFont.glyphs.lineHeight;
        // Empties the reader, so this has to be the last call.
        return std::move(mFont);
    }

private:
    Result<> readPage(const Line& line) {
        const std::optional<std::size_t> page = line.index("id", kMaxPages);
        if (!page) {
            return Failure{"the page's number is out of range"};
        }
        // Pages may come in any order. If page 2 is first, pages 0 and 1 get empty names until
        // their own lines come; the maximum keeps a lower number from shrinking the list.
        mFont.pageFiles.resize(std::max(mFont.pageFiles.size(), *page + 1));
        mFont.pageFiles[*page] = line.text("file");
        return {};
    }

    Result<> readGlyph(const Line& line) {
        const std::optional<std::size_t> page = line.index("page", kMaxPages);
        if (!page || mPageSize.x < 1.0 || mPageSize.y < 1.0) {
            return Failure{"the glyph's page is out of range or has no size"};
        }
        // The picture for unknown characters has the code -1; we leave those out instead.
        if (const std::optional<std::size_t> code = line.index("id", kCodePointCount)) {
            const Vec2 size{line.number("width"), line.number("height")};
            const Vec2 corner{line.number("x"), line.number("y")};
            const Vec2 offset{line.number("xoffset"), line.number("yoffset")};
            // A picture 32 wide at x = 64, on a page 256 wide, spans 0.25 to 0.375. A later line
            // for the same character replaces the earlier one.
            mFont.glyphs.glyphs[static_cast<char32_t>(*code)] = {
                .page = *page,
                .uv = {corner.x / mPageSize.x, corner.y / mPageSize.y,
                       (corner.x + size.x) / mPageSize.x, (corner.y + size.y) / mPageSize.y},
                .area = {offset.x, offset.y, offset.x + size.x, offset.y + size.y},
                .advance = line.number("xadvance"),
            };
        }
        return {};
    }

    void readKerning(const Line& line) {
        const std::optional<std::size_t> first = line.index("first", kCodePointCount);
        const std::optional<std::size_t> second = line.index("second", kCodePointCount);
        // A pair with a code out of range is skipped and does not fail the file.
        if (first && second) {
            mFont.glyphs.kerning[{static_cast<char32_t>(*first), static_cast<char32_t>(*second)}] =
                line.number("amount");
        }
    }

    BmFont mFont;
    double mSize = 0.0;
    Vec2 mPageSize;
};

}  // namespace

Result<BmFont> parseBmFont(std::string_view text) {
    text = withoutByteOrderMark(text);
    Reader reader;
    // Blank lines are counted too, so that the number in a message matches the file. Empty text
    // skips the loop and fails in `finish`.
    for (int number = 1; !text.empty(); ++number) {
        if (const Result<> read = reader.read(Line(takeUntil(text, "\n"))); !read) {
            return Failure{fmt::format("line {}: {}", number, read.reason())};
        }
    }
    return reader.finish();
}

}  // namespace lumenfold::host
