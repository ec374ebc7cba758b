/*
 * Turns props into letters by giving them a picture from the font's sprite sheet and a scale.
 * Before `Init` has loaded the sheet, `SetGlyph` leaves a prop with no deck and index 0.
 */
#include "game/scene/ZelFont.h"

#include <string_view>

#include "host/render/Prop.h"
#include "library/assets/Graphics.h"

namespace lumenfold {

void ZelFont::Init() {
    mFontDeck = mGraphics.loadSpriteSheet("Images/BlockFont", true);
}

bool ZelFont::HasGlyph(char character) {
    constexpr std::string_view kCharacters = "abcdefghijklmnopqrstuvwxyz0123456789!_.(-^;";
    return kCharacters.find(character) != std::string_view::npos;
}

void ZelFont::SetGlyph(host::Prop& prop, char character) const {
    prop.setDeck(mFontDeck.get());
    prop.setIndex(mFontDeck ? mFontDeck->indexOf({&character, 1}) : 0);
}

void ZelFont::SetLetterSize(host::Prop& prop, double size) {
    // The mirrored camera calls for the negative y: size 64 gives 0.5 and -0.5.
    prop.setScale(size / kGlyphSize, -size / kGlyphSize);
}

}  // namespace lumenfold
