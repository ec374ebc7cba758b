/*
 * Stores tile indices row by row and works out where each cell's tile lies. Callers count from 1,
 * the vectors from 0.
 */
#include "host/render/TileGrid.h"

#include <algorithm>
#include <stdexcept>

namespace lumenfold::host {

TileGrid::TileGrid(Shape shape, int width, int height, Vec2 cellSize)
    : mShape(shape),
      mWidth(width),
      mHeight(height),
      mCellSize(cellSize),
      mRows(height, std::vector<int>(width)) {}

void TileGrid::setRow(int row, std::span<const int> indices) {
    if (row < 1 || row > mHeight || std::ssize(indices) > mWidth) {
        throw std::logic_error("The row does not fit the grid");
    }
    // A shorter row leaves the cells after it as they were.
    std::ranges::copy(indices, mRows[row - 1].begin());
}

int TileGrid::tile(int column, int row) const {
    const bool isInside = column >= 1 && column <= mWidth && row >= 1 && row <= mHeight;
    return isInside ? mRows[row - 1][column - 1] : 0;
}

Vec2 TileGrid::tileLocation(int column, int row) const {
    // With cells of 32 by 16, column 3 of row 2 in a diamond grid lies at (80, 16) before the
    // offset.
    const double stagger = mShape == Shape::Diamond && row % 2 == 0 ? 0.5 : 0.0;
    return Vec2{(column - 1 + stagger) * mCellSize.x, (row - 1) * mCellSize.y} + tileOffset;
}

}  // namespace lumenfold::host
