#pragma once

#include "game/screens/common/Lettering.h"

namespace lumenfold {

/// The glyphs that are commands, and the one that stands in an empty slot.
inline constexpr char kDoneGlyph = ';';
inline constexpr char kDeleteGlyph = '-';
inline constexpr char kBlankGlyph = '_';

/// One of the glyphs that the player chooses from.
struct LeaderboardEntryChar {
    /// How much larger the glyph under the player's choice is drawn.
    static constexpr double kHighlightScale = 1.5;
    /// In glyph sizes: how far its corner moves, so that it grows about its middle.
    static constexpr double kHighlightShift = (kHighlightScale - 1.0) / 2.0;

    /// Puts the glyph on the UI layer.
    void Init(const Lettering& lettering, char character);
    void Remove() { mProp.removeFromLayer(); }

    /// `corner` is the lower left one.
    void Draw(Vec3 corner, double size, Color color);
    void SetSize(double size);

    bool IsCommand() const { return mChar == kDoneGlyph || mChar == kDeleteGlyph; }
    /// Commands stand out from the characters.
    Color RestingColor(const Constants& constants) const {
        return (IsCommand() ? constants.Color3 : constants.Color2).withAlpha(1.0);
    }

    char mChar = kBlankGlyph;
    /// Its place in the entry's layout, from which it may be drawn apart.
    Vec2 mPos;
    host::Prop mProp;
};

}  // namespace lumenfold
