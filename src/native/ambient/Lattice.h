#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "base/Vec2.h"

namespace lumenfold::native {

/// Evenly spaced points in rows, centred on the origin and numbered row by row from 0.
struct Lattice {
    int columns = 0;
    int rows = 0;
    double spacing = 1.0;

    /// A fraction of a column or row counts as a whole one, a rounding error as none.
    static Lattice covering(double columns, double rows, double spacing) {
        const auto whole = [](double count) {
            return std::max(static_cast<int>(std::ceil(count - 1e-6)), 0);
        };
        return {whole(columns), whole(rows), spacing};
    }

    std::size_t size() const { return static_cast<std::size_t>(columns) * rows; }

    Vec2 position(std::size_t point) const {
        const int column = static_cast<int>(point) % columns;
        const int row = static_cast<int>(point) / columns;
        return Vec2{column - (columns - 1) * 0.5, row - (rows - 1) * 0.5} * spacing;
    }

    /// 1 inside, and less for the outermost points, so that a tilted lattice shows no edge.
    double rimFade(std::size_t point) const {
        constexpr double kRimCells = 4.0;
        const int column = static_cast<int>(point) % columns;
        const int row = static_cast<int>(point) / columns;
        const int cellsIn = std::min({column + 1, columns - column, row + 1, rows - row});
        return std::min(cellsIn / kRimCells, 1.0);
    }
};

/// 1 at the centre of an impression, falling smoothly to 0 at `reach`.
inline double impressionFalloff(double distance, double reach) {
    const double rest = distance < reach ? 1.0 - distance * distance / (reach * reach) : 0.0;
    return rest * rest;
}

}  // namespace lumenfold::native
