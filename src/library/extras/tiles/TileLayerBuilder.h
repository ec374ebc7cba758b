#pragma once

#include <span>
#include <string_view>

#include "base/Log.h"
#include "library/extras/tiles/TileLayer.h"
#include "library/extras/tiles/TileMap.h"

namespace lumenfold::CVCommon {

/// Makes the props of a map's layers from its tilesets.
class TileLayerBuilder {
public:
    TileLayerBuilder(const Log& log, std::span<const Tileset> tilesets, Vec2 gridCellSize)
        : mLog(log), mTilesets(tilesets), mGridCellSize(gridCellSize) {}

    /// Tiles that a grid cannot show are left out, and counted in a warning that begins with
    /// `label`.
    TileLayerInfo build(const TileLayer& layer, std::string_view label) const;

private:
    TileLayerInfo buildProps(const TileLayer& layer) const;
    TileCell makeCell(const TileLayer::Cell& cell) const;
    TileLayerInfo buildGrid(const TileLayer& layer, std::string_view label) const;
    /// Fills the rows and returns the sheet that their indices belong to, which may be null.
    const SpriteSheet* layOutGrid(const TileLayer& layer, std::string_view label,
                                  std::vector<std::vector<int>>& rows) const;
    /// Null, after a log line, for a number that no tileset has.
    const Tileset* findTileset(int gid) const;

    const Log& mLog;
    std::span<const Tileset> mTilesets;
    Vec2 mGridCellSize;
};

}  // namespace lumenfold::CVCommon
