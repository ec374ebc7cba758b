#pragma once

#include <string_view>

#include "game/Constants.h"
#include "game/scene/ZelFont.h"

// The sizes of letters that several screens share. All follow the drawing height.

namespace lumenfold {

/// Of announcements, the word "paused" and the final score.
inline double LargeLetterSize(const Constants& constants) {
    return constants.ValidDrawHeight / 10.0;
}

/// The scale at which a picture as large as a glyph fills one large letter.
inline double LargeImageScale(const Constants& constants) {
    return LargeLetterSize(constants) / ZelFont::kGlyphSize;
}

inline double TitleLetterSize(const Constants& constants) {
    return LargeLetterSize(constants) * 0.7;
}

/// Of the review's lines and stars, and of the small messages.
inline double ReviewLetterSize(const Constants& constants) {
    return constants.ValidDrawHeight / 15.0;
}

/// The x at which a text begins that is centred on the vertical axis.
constexpr double CenteredX(std::string_view text, double letterSize) {
    return -0.5 * static_cast<double>(text.size()) * letterSize;
}

}  // namespace lumenfold
