#pragma once

#include "host/render/Prop.h"
#include "host/render/TileGrid.h"

namespace lumenfold::host {

/// A prop that shows its deck once for each cell of a grid. The top row is drawn first, so that
/// tall tiles cover those behind them.
class GridProp final : public Prop {
public:
    /// A prop whose grid is gone draws nothing.
    void setGrid(const TileGrid* grid) { mGrid = grid; }
    const TileGrid* grid() const { return mGrid.get(); }

    /// Of all its tiles together.
    std::optional<Box> bounds() const override;
    void draw(Canvas& canvas) const override;

private:
    /// Calls `visit` with the index and the model space of each tile, in drawing order.
    void forEachTile(const auto& visit) const;

    Watch<const TileGrid> mGrid;
};

}  // namespace lumenfold::host
