#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "host/render/Font.h"
#include "host/render/Prop.h"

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
    void setRect(const Rect& rect);
    void setAlignment(Alignment alignment);
    /// Whether the text is to stand upright where y grows upward (the default) or downward.
    void setYUp(bool yUp);

    /// Shows all of `text` and forgets the colour ranges.
    void setText(std::string_view text);
    const std::string& text() const;
    int characterCount() const;

    /// Colours `count` characters from the `first`, counted from 0.
    void setColorRange(int first, int count, Color color);
    /// Shows only the first `count` characters, in the places that they have in the whole text.
    void setReveal(int count);

    std::optional<Box> bounds() const override;
    void draw(Canvas& canvas) const override;
};

}  // namespace lumenfold::host
