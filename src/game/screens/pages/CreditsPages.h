#pragma once

#include <span>
#include <string_view>

#include "game/screens/common/Lettering.h"

namespace lumenfold {

/// One of the roll's text sizes, with the column of its headings in those letters.
struct CreditsTextSize {
    double lettersPerHeight;
    double headingColumn;
};

inline constexpr CreditsTextSize kLargeText{.lettersPerHeight = 30.0, .headingColumn = -9.0};
inline constexpr CreditsTextSize kSmallText{.lettersPerHeight = 40.0, .headingColumn = -12.0};
inline constexpr CreditsTextSize kLegalText{.lettersPerHeight = 50.0, .headingColumn = -12.0};

/// How a line is set, and how it follows the line before it.
struct CreditsStyle {
    enum class Column { Heading, Name, Centered };

    Column column;
    PaletteSlot color;
    /// Rows down and seconds later. Neither counts for the first line of a page.
    double rows = 0.0;
    double wait = 0.0;
};

struct CreditsLine {
    CreditsStyle style;
    std::string_view text;
};

struct CreditsPage {
    CreditsTextSize size;
    /// The seconds of empty screen before the page.
    double leadIn = 0.0;
    /// The seconds from its first line until all have faded out.
    double duration = 0.0;
    double firstRow = 0.0;
    std::span<const CreditsLine> lines;
};

/// The pages in their order.
std::span<const CreditsPage> CreditsRoll();

}  // namespace lumenfold
