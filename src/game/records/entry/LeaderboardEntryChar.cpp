/*
 * Ties a character to its prop: Init picks the glyph and inserts the prop, and Draw places,
 * colours and sizes it at a given corner, leaving mPos alone.
 */
#include "game/records/entry/LeaderboardEntryChar.h"

#include "game/scene/ZelFont.h"

namespace lumenfold {

void LeaderboardEntryChar::Init(const Lettering& lettering, char character) {
    mChar = character;
    mPos = {};
    lettering.font.SetGlyph(mProp, character);
    lettering.stage.mUILayer.insertProp(mProp);
}

void LeaderboardEntryChar::Draw(Vec3 corner, double size, Color color) {
    mProp.setLocation(corner);
    mProp.setColor(color);
    SetSize(size);
}

void LeaderboardEntryChar::SetSize(double size) {
    ZelFont::SetLetterSize(mProp, size);
}

}  // namespace lumenfold
