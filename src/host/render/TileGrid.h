#pragma once

#include <span>
#include <vector>

#include "base/Vec2.h"
#include "base/Watch.h"

namespace lumenfold::host {

/// Cells that each name an entry of a deck, or 0 for none. Columns and rows count from 1, and the
/// rows run upward from the origin.
class TileGrid : public Watchable {
public:
    /// A diamond grid shifts its even rows to the right by half a cell. With cells half as high as
    /// its diamond-shaped tiles, the rows interlock.
    enum class Shape { Rectangular, Diamond };

    /// All cells are empty at first.
    TileGrid(Shape shape, int width, int height, Vec2 cellSize);

    int width() const { return mWidth; }
    int height() const { return mHeight; }
    Vec2 cellSize() const { return mCellSize; }

    /// Fills a row from its first column. The row must exist and have room for the indices.
    void setRow(int row, std::span<const int> indices);
    /// 0 outside the grid.
    int tile(int column, int row) const;
    /// Where the origin of a cell's tile lies.
    Vec2 tileLocation(int column, int row) const;

    /// From the lower left corner of a cell to the origin of its tile.
    Vec2 tileOffset;
    /// Scales the deck's entries.
    Vec2 tileSize{1.0, 1.0};

private:
    Shape mShape;
    int mWidth;
    int mHeight;
    Vec2 mCellSize;
    std::vector<std::vector<int>> mRows;
};

}  // namespace lumenfold::host
