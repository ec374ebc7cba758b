#pragma once

#include "game/Constants.h"
#include "game/scene/ZelFont.h"

namespace lumenfold {

/// The size of the large letters, by which everything of the `UI` is laid out.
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

}  // namespace lumenfold
