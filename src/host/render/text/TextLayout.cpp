#include "host/render/text/TextLayout.h"

#include <optional>

#include "base/Text.h"

namespace lumenfold::host {
namespace {

/// Rounding must not push out a word or a line that fits exactly.
constexpr double kSlack = 1e-6;

/// Moves along a line of text, character by character, in the pixels of the glyphs.
class Pen {
public:
    Pen(const GlyphSet& glyphs, std::string_view text) : mGlyphs(&glyphs), mRest(text) {}

    std::string_view rest() const { return mRest; }
    char32_t character() const { return mCharacter; }
    /// Where the next character would begin.
    double x() const { return mX; }

    /// Passes the next character and returns its glyph, if it has one.
    const Glyph* advance() {
        const char32_t previous = mCharacter;
        mCharacter = takeUtf8(mRest);
        const auto glyph = mGlyphs->glyphs.find(mCharacter);
        if (glyph == mGlyphs->glyphs.end()) {
            return nullptr;
        }
        const auto kerning = mGlyphs->kerning.find({previous, mCharacter});
        mX += glyph->second.advance + (kerning != mGlyphs->kerning.end() ? kerning->second : 0.0);
        return &glyph->second;
    }

private:
    const GlyphSet* mGlyphs;
    std::string_view mRest;
    char32_t mCharacter = 0;
    double mX = 0.0;
};

struct Line {
    /// The characters that it takes from the text, with the blanks and the break at its end.
    std::size_t length = 0;
    /// Up to the end of its last word.
    double width = 0.0;
};

Line measureLine(Pen pen, std::optional<double> maxWidth) {
    Line line;
    std::optional<Line> atLastBlank;
    while (!pen.rest().empty()) {
        pen.advance();
        const bool blank = pen.character() == U' ' || pen.character() == U'\n';
        if (!blank && maxWidth && pen.x() > *maxWidth + kSlack && line.length > 0) {
            return atLastBlank.value_or(line);
        }
        ++line.length;
        if (pen.character() == U'\n') {
            break;
        }
        if (blank) {
            atLastBlank = line;
        } else {
            line.width = pen.x();
        }
    }
    return line;
}

}  // namespace

void layOutText(std::string_view text, const GlyphSet& glyphs, const TextFrame& frame,
                std::vector<PlacedGlyph>& placed) {
    placed.clear();
    const double scale = frame.textSize / glyphs.size;
    const Vec2 room = frame.size / scale;
    const std::optional<double> maxWidth = room.x > 0.0 ? std::optional(room.x) : std::nullopt;

    std::size_t character = 0;
    for (double top = 0.0; !text.empty(); top += glyphs.lineHeight) {
        if (top > 0.0 && room.y > 0.0 && top + glyphs.lineHeight > room.y + kSlack) {
            break;
        }
        Pen pen(glyphs, text);
        const Line line = measureLine(pen, maxWidth);
        const double indent = (room.x - line.width) * frame.justification;
        for (const std::size_t end = character + line.length; character < end; ++character) {
            const Glyph* glyph = pen.advance();
            if (glyph != nullptr && glyph->area.width() > 0.0 && pen.character() != U' ') {
                const double left = indent + pen.x() - glyph->advance;
                const Rect& area = glyph->area;
                placed.push_back({.character = character,
                                  .page = glyph->page,
                                  .uv = glyph->uv,
                                  .area = {(left + area.x0) * scale, (top + area.y0) * scale,
                                           (left + area.x1) * scale, (top + area.y1) * scale}});
            }
        }
        text = pen.rest();
    }
}

}  // namespace lumenfold::host
