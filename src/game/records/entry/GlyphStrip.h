#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "game/records/entry/LeaderboardEntryChar.h"

namespace lumenfold {

/// A row of glyphs that wraps like a ring and fades toward both edges of the screen. The glyph in
/// the fixed slot just left of the centre is highlighted.
class GlyphStrip {
public:
    static constexpr std::string_view mCharsString = "abcdefghijklmnopqrstuvwxyz0123456789!_;-";
    static constexpr std::size_t mNumChars = mCharsString.size();

    explicit GlyphStrip(const Lettering& lettering) : mLettering(lettering) {}

    /// Lines the glyphs up beyond the right edge.
    void Create();
    void Remove();
    /// Takes its sizes from the drawing height.
    void DetermineSize();
    /// Lines the glyphs up from the left edge, at the current size.
    void PositionCharacters();

    /// Moves the strip by `amount` world units and draws it in the current palette.
    void ScrollChars(double amount);
    /// Moves it left by `step`, or by less where the done glyph would jump over the slot. True when
    /// that glyph has arrived.
    bool ScrollToExit(double step);
    /// Moves it left without wrapping. True when it has left the screen.
    bool SlideOut(double step);

    /// The scroll that takes a new strip once round, until its first glyph reaches the slot.
    double SlideInDistance() const;
    /// How far above the centre the strip runs.
    double Rise() const;
    /// Absent while the slot lies exactly between two glyphs.
    std::optional<char> HighlightedLetter() const;
    /// In the order of the alphabet.
    std::span<const LeaderboardEntryChar> Chars() const { return mChars; }

private:
    /// The first glyph stands one spacing right of `x`.
    void LineUpAfter(double x);
    void DrawAt(LeaderboardEntryChar& glyph, double x, Color highlight) const;
    bool IsInSlot(double x) const { return -mCharSpacing < x && x < 0.0; }
    double HighlightShift() const { return LeaderboardEntryChar::kHighlightShift * mCharWidth; }

    Lettering mLettering;
    /// The x of a glyph's `mPos` is its place on the ring.
    std::array<LeaderboardEntryChar, mNumChars> mChars;
    double mCharWidth = 0.0;
    double mCharSpacing = 0.0;
};

}  // namespace lumenfold
