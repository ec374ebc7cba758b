#include "game/scene/ZelFont.h"

#include "host/render/Prop.h"
#include "library/assets/Graphics.h"

namespace lumenfold {

void ZelFont::Init() {
    const auto sheet = mGraphics.loadSpriteSheet("Images/BlockFont", true);
    if (!sheet) {
        return;
    }
    mFontDeck = SHEETDECK;
    for (const auto& [name, frame] : sheet->names) {
        if (name.size() == 1) {
            mFrames[static_cast<unsigned char>(name.front())] = frame;
        }
    }
}

void ZelFont::SetGlyph(host::Prop& prop, char character) const {
    prop.setDeck(mFontDeck);
    prop.setIndex(mFrames[static_cast<unsigned char>(character)]);
}

void ZelFont::SetLetterSize(host::Prop& prop, double size) {
    prop.setScale(size / kGlyphSize, -size / kGlyphSize);
}

}  // namespace lumenfold
