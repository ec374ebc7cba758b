#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/render/Font.h"
#include "host/render/Prop.h"
#include "host/render/text/TextLayout.h"

namespace lumenfold::host {

/// A prop that lays UTF-8 text out in a rectangle, breaking lines at line feeds and between words.
class TextBox : public Prop {
public:
    enum class Alignment { Left, Center, Right };

    TextBox();
    ~TextBox() override;

    void setFont(std::shared_ptr<Font> font);
    /// The height of the font in model units; 0 for a bitmap font's own size.
    void setTextSize(double size);
    /// Lines that fall below it are left out. A side of length 0 sets no limit.
    void setRect(const Rect& rect);
    void setAlignment(Alignment alignment);
    /// Whether the text is to stand upright where y grows upward (the default) or downward.
    void setYUp(bool yUp) { mYUp = yUp; }

    /// Shows all of `text` and forgets the colour ranges.
    void setText(std::string_view text);
    const std::string& text() const { return mText; }
    int characterCount() const;

    /// Colours `count` characters from the `first`, counted from 0.
    void setColorRange(int first, int count, Color color);
    /// Shows only the first `count` characters, in the places that they have in the whole text.
    void setReveal(int count) { mReveal = count; }

    std::optional<Box> bounds() const override;
    void draw(Canvas& canvas) const override;

private:
    struct ColorRange {
        int first = 0;
        int count = 0;
        Color color;
    };

    /// What follows from the settings, worked out at the first draw after a change.
    struct Layout {
        /// Of the font that it was made with; absent while it is out of date.
        std::optional<int> fontRevision;
        std::shared_ptr<const FontPages> pages;
        std::vector<PlacedGlyph> glyphs;
    };

    void updateLayout() const;
    Color colorOf(int character) const;
    /// From the frame of the layout into model space.
    Rect place(const Rect& area) const;

    std::shared_ptr<Font> mFont;
    double mTextSize = 0.0;
    Rect mRect;
    Alignment mAlignment = Alignment::Left;
    bool mYUp = true;
    std::string mText;
    std::vector<ColorRange> mColorRanges;
    std::optional<int> mReveal;
    mutable Layout mLayout;
};

}  // namespace lumenfold::host
