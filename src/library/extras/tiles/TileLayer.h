#pragma once

#include <optional>
#include <vector>

#include "base/Result.h"
#include "base/Value.h"

namespace lumenfold::CVCommon {

/// A tile layer of a map file whose size and data agree.
struct TileLayer {
    struct Cell {
        /// Both count from 1.
        int column = 1;
        int row = 1;
        /// The tile's number without its flip flags; absent in an empty cell.
        std::optional<int> gid;
    };

    /// False for layers of objects, of an image or of other layers.
    static bool isTileLayer(const Value& layer);
    static Result<TileLayer> read(const Value& layer);

    bool isGrid() const { return !properties["creategrid"].isAbsent(); }

    // The isometric map within a staggered grid, whose rows count from the top here.

    /// The column of the map's top corner.
    int originColumn() const { return height / 2 + 1; }
    int gridWidth() const { return 2 * originColumn(); }
    /// Always odd, so that turning the grid upside down keeps the stagger of its rows.
    int gridHeight() const { return height + width + height % 2 + (1 - width % 2); }
    static int gridRowOf(const Cell& cell) { return cell.column + cell.row - 1; }
    /// In a map that is much wider than high this lies beyond the grid.
    int gridColumnOf(const Cell& cell) const {
        return originColumn() - cell.row + (cell.column + cell.row) / 2;
    }

    Value properties;
    int width = 0;
    int height = 0;
    /// Row by row.
    std::vector<Cell> cells;
};

}  // namespace lumenfold::CVCommon
