#pragma once

#include <algorithm>

#include "game/Constants.h"

namespace lumenfold {

/// How the lattices of the grid and the charge field divide the screen.
struct Tiling {
    /// Screen widths. Without a limit, a sliver of a window would ask for millions of cells.
    static constexpr double kMaxHeight = 4.0;

    /// The cells across the screen.
    double tileSize;
    double spacing;
    /// Neither is rounded.
    double columns;
    double rows;

    /// For the screen and the visual quality of now.
    static Tiling Of(const Constants& constants) {
        const double tileSize = constants.VisualQuality == VisualQualityLevelUltra ? 64.0 : 28.0;
        const double spacing = constants.NativeScreenWidth / tileSize;
        return {tileSize, spacing, constants.NativeScreenWidth / spacing,
                std::min(constants.NativeScreenHeight / spacing, kMaxHeight * tileSize)};
    }
};

}  // namespace lumenfold
