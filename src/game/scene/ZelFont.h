#pragma once

#include <memory>

namespace lumenfold {

namespace host {
class Prop;
}  // namespace host

namespace CVCommon {
class Graphics;
class SpriteSheet;
}  // namespace CVCommon

/// The block font, in which the player reads everything. It has lower-case letters, digits, "!" and
/// "_"; "." is the gap between words, "(" the percent sign, "-" and "^" the arrows to the left and
/// right, and ";" the done mark. Any other character is a blank.
///
/// A letter of size S at (x, y) fills the square from x to x + S and from y - S to y. For a row of
/// letters see `BlockWord`.
class ZelFont {
public:
    /// The size of a letter at scale 1.
    static constexpr double kGlyphSize = 128.0;

    explicit ZelFont(CVCommon::Graphics& graphics) : mGraphics(graphics) {}

    void Init();

    static bool HasGlyph(char character);
    /// Makes a prop show a character.
    void SetGlyph(host::Prop& prop, char character) const;
    /// Scales a glyph's prop so that it stands upright at a letter size.
    static void SetLetterSize(host::Prop& prop, double size);

private:
    CVCommon::Graphics& mGraphics;
    /// Null before `Init`, and when the font could not be loaded.
    std::shared_ptr<const CVCommon::SpriteSheet> mFontDeck;
};

}  // namespace lumenfold
