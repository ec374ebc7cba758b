/*
 * Lays out text lazily and draws it glyph by glyph. Setters that affect the layout clear its font
 * revision, and the next draw with a usable font rebuilds it. Colours and the reveal are looked up
 * while drawing, so changing them costs no new layout. Since setText clears both, they must be set
 * after the text.
 */
#include "host/render/TextBox.h"

#include "base/Text.h"
#include "host/render/draw/Quads.h"
#include "host/render/text/FontPages.h"

namespace lumenfold::host {
namespace {

double justificationOf(TextBox::Alignment alignment) {
    using enum TextBox::Alignment;
    return alignment == Left ? 0.0 : (alignment == Center ? 0.5 : 1.0);
}

}  // namespace

TextBox::TextBox() = default;

TextBox::~TextBox() = default;

void TextBox::setFont(std::shared_ptr<Font> font) {
    mFont = std::move(font);
    mLayout.fontRevision.reset();
}

void TextBox::setTextSize(double size) {
    mTextSize = size;
    mLayout.fontRevision.reset();
}

void TextBox::setRect(const Rect& rect) {
    mRect = boxOf(rect).xy();
    mLayout.fontRevision.reset();
}

void TextBox::setAlignment(Alignment alignment) {
    mAlignment = alignment;
    mLayout.fontRevision.reset();
}

void TextBox::setText(std::string_view text) {
    mText = text;
    mColorRanges.clear();
    mReveal.reset();
    mLayout.fontRevision.reset();
}

int TextBox::characterCount() const {
    int count = 0;
    for (std::string_view rest = mText; !rest.empty(); takeUtf8(rest)) {
        ++count;
    }
    return count;
}

void TextBox::setColorRange(int first, int count, Color color) {
    // What the new range hides can go, so that colouring a text in every frame piles nothing up.
    std::erase_if(mColorRanges, [first, count](const ColorRange& range) {
        // Goes by what is left of the new range from the old one's start. If the new one has first
        // 2 and count 5, an old one at 4 goes with count 3, but stays with count 4.
        return range.first >= first && range.count <= count - (range.first - first);
    });
    mColorRanges.push_back({first, count, color});
}

std::optional<Box> TextBox::bounds() const {
    // The whole rectangle, however little of it the text fills, unless bounds were set or a deck
    // supplies them.
    return Prop::bounds().value_or(boxOf(mRect));
}

void TextBox::draw(Canvas& canvas) const {
    if (!mFont || mFont->isEmpty()) {
        return;
    }
    // An absent revision is unequal to any number, so this catches both changed settings and a
    // changed font.
    if (mLayout.fontRevision != mFont->revision()) {
        updateLayout();
    }
    canvas.setBuiltinShader(BuiltinShader::Font);
    for (const PlacedGlyph& glyph : mLayout.glyphs) {
        const auto character = static_cast<int>(glyph.character);
        if (mReveal && character >= *mReveal) {
            // Stopping here relies on the glyphs being in the order of their characters.
            break;
        }
        drawQuad(canvas, mLayout.pages->textures[glyph.page].get(), place(glyph.area),
                 cornersOf(glyph.uv), PackedColor::of(colorOf(character)));
    }
}

void TextBox::updateLayout() const {
    const TextFrame frame{.size = {mRect.width(), mRect.height()},
                          .textSize = mTextSize > 0.0 ? mTextSize : mFont->size(),
                          .justification = justificationOf(mAlignment)};
    // The layout shares ownership of the pages because its glyphs refer to them by page number.
    mLayout.pages = mFont->pagesFor(frame.textSize, mText);
    layOutText(mText, mLayout.pages->glyphs, frame, mLayout.glyphs);
    mLayout.fontRevision = mFont->revision();
}

Color TextBox::colorOf(int character) const {
    Color color = kWhite;
    for (const ColorRange& range : mColorRanges) {
        if (character >= range.first && character - range.first < range.count) {
            // No early exit: where ranges overlap, the one added last wins.
            color = range.color;
        }
    }
    return color;
}

Rect TextBox::place(const Rect& area) const {
    // The layout measures downward from the top. For a rectangle from y 10 to 110, a distance of
    // 20 gives 90 with y up and 30 with y down.
    const auto y = [this](double down) { return mYUp ? mRect.y1 - down : mRect.y0 + down; };
    return {mRect.x0 + area.x0, y(area.y0), mRect.x0 + area.x1, y(area.y1)};
}

}  // namespace lumenfold::host
