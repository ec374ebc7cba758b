#pragma once

#include <memory>
#include <variant>
#include <vector>

#include "base/Value.h"
#include "host/render/GridProp.h"
#include "library/extras/tiles/Tileset.h"

namespace lumenfold::CVCommon {

/// The prop of one tile.
struct TileProp final : host::Prop {
    /// Always a table.
    Value tTileProperties;
    /// The deck that it was given. Null when its tileset did not load.
    std::shared_ptr<const host::Deck> rSavedDeck;
};

/// The mark of a cell that the map leaves empty.
struct EmptyTile {};
inline constexpr EmptyTile kEMPTY_TILE;

/// A cell holds nothing at all when its number belongs to no tileset.
using TileCell = std::variant<std::monostate, EmptyTile, std::unique_ptr<TileProp>>;

/// One tile layer: either a table of props or a grid. No prop is placed or in a layer yet.
struct TileLayerInfo {
    Value tLayerProperties;

    /// The rows of a prop layer, in the order of the data: the top row first.
    std::vector<std::vector<TileCell>> tProps;

    // A grid layer, which shows an isometric map through one prop.
    std::unique_ptr<host::TileGrid> rGrid;
    std::unique_ptr<host::GridProp> rGridProp;
    /// The grid's frame indices, 0 where it is empty. The top row comes first, unlike in the grid.
    std::vector<std::vector<int>> tGridInfo;
    int nGridWidth = 0;
    int nGridHeight = 0;
};

struct TileMap {
    /// Multiplied by the size factor.
    double nTileWidth = 0.0;
    double nTileHeight = 0.0;
    Value tProperties;
    /// Each holds one counted reference to its sheet or texture, which the caller may unload.
    std::vector<Tileset> tTilesets;
    /// In the map's order.
    std::vector<TileLayerInfo> tLayerInfos;
};

}  // namespace lumenfold::CVCommon
