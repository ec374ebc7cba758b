#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "game/records/entry/LeaderboardEntryChar.h"

namespace lumenfold {

/// All glyphs at once, in three rows above the centre with the done glyph alone below them. The
/// neighbours of a highlighted glyph make room for it. A glyph's index counts from 0.
class GlyphGrid {
public:
    static constexpr std::string_view mCharsString = "abcdefghijklmnopqrstuvwxyz0123456789!_-;";
    static constexpr std::size_t mNumChars = mCharsString.size();
    /// The depth of the highlighted glyph, and of the ring round it.
    static constexpr double mHoldTimerPropZ = 25.0;

    explicit GlyphGrid(const Lettering& lettering) : mLettering(lettering) {}

    void Create();
    void Remove();
    /// Takes its sizes from the drawing height. The places follow with the next layout.
    void DetermineSize();

    /// Lays the grid out rigidly, its rows `offset` world units to alternate sides.
    void UpdateChars(double offset);
    /// Lays it out for a pass of choosing: glyphs give way to the highlighted one and ease back.
    void UpdateCharsAround(std::optional<std::size_t> highlighted);

    /// The glyph that a point is on, as the glyphs stand now.
    std::optional<std::size_t> IndexAt(Vec2 point) const;
    /// The middle of a highlighted glyph.
    Vec2 HighlightCenter(std::size_t index) const;
    double CharWidth() const { return mCharWidth; }
    /// The offset at which the rows have left the screen.
    double SlideDistance() const;

private:
    Vec2 LayoutPoint(std::size_t index) const;
    void DrawAtRest(LeaderboardEntryChar& glyph, double offset) const;

    Lettering mLettering;
    std::array<LeaderboardEntryChar, mNumChars> mChars;
    double mCharWidth = 0.0;
};

}  // namespace lumenfold
