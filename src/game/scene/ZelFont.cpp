#include "game/scene/ZelFont.h"

#include "host/render/Prop.h"
#include "library/assets/Graphics.h"

namespace lumenfold {

void ZelFont::Init() {
    mFontDeck = mGraphics.loadSpriteSheet("Images/BlockFont", true);
}

void ZelFont::SetGlyph(host::Prop& prop, char character) const {
    prop.setDeck(mFontDeck.get());
    prop.setIndex(mFontDeck ? mFontDeck->indexOf({&character, 1}) : 0);
}

void ZelFont::SetLetterSize(host::Prop& prop, double size) {
    prop.setScale(size / kGlyphSize, -size / kGlyphSize);
}

}  // namespace lumenfold
