/*
 * Makes what a checked tile layer shows: a table with a prop for each tile, or a single grid prop
 * for the whole layer. Both ways look up a tile's tileset by its number. The grid way first fills
 * rows of frame indices from the top, choosing one deck for them all, and then hands the rows to
 * the host grid in reverse.
 */
#include "library/extras/tiles/TileLayerBuilder.h"

#include <map>

#include <fmt/core.h>

namespace lumenfold::CVCommon {

TileLayerInfo TileLayerBuilder::build(const TileLayer& layer, std::string_view label) const {
    return layer.isGrid() ? buildGrid(layer, label) : buildProps(layer);
}

TileLayerInfo TileLayerBuilder::buildProps(const TileLayer& layer) const {
    TileLayerInfo info{.tLayerProperties = layer.properties};
    // All rows exist before the cells are added, so a cell's row, which counts from 1, can pick
    // its place directly.
    info.tProps.resize(layer.height);
    for (const TileLayer::Cell& cell : layer.cells) {
        info.tProps[cell.row - 1].push_back(makeCell(cell));
    }
    return info;
}

TileCell TileLayerBuilder::makeCell(const TileLayer::Cell& cell) const {
    // An empty cell gets its own mark, while a number without a tileset gives a cell that holds
    // nothing.
    if (!cell.gid) {
        return kEMPTY_TILE;
    }
    const Tileset* tileset = findTileset(*cell.gid);
    if (!tileset) {
        return {};
    }
    auto prop = std::make_unique<TileProp>();
    prop->tTileProperties = tileset->getProperties(*cell.gid);
    prop->rSavedDeck = tileset->deck();
    // The prop is given a plain pointer, and `rSavedDeck` shares the ownership of the deck behind
    // it.
    prop->setDeck(prop->rSavedDeck.get());
    prop->setIndex(tileset->indexOf(*cell.gid));
    return prop;
}

TileLayerInfo TileLayerBuilder::buildGrid(const TileLayer& layer, std::string_view label) const {
    const int width = layer.gridWidth();
    const int height = layer.gridHeight();
    TileLayerInfo info{
        .tLayerProperties = layer.properties,
        .rGrid = std::make_unique<host::TileGrid>(host::TileGrid::Shape::Diamond, width, height,
                                                  mGridCellSize),
        .rGridProp = std::make_unique<host::GridProp>(),
        .tGridInfo = std::vector(height, std::vector<int>(width)),
        .nGridWidth = width,
        .nGridHeight = height,
    };
    // The grid prop points to a grid that `info` owns. Moving `info` moves the owner and not the
    // grid, so the pointer stays valid.
    info.rGridProp->setGrid(info.rGrid.get());
    info.rGridProp->setDeck(layOutGrid(layer, label, info.tGridInfo));
    for (int row = 1; row <= height; ++row) {
        // With a height of 9, grid row 1 takes the last entry, 8, and grid row 9 takes entry 0.
        info.rGrid->setRow(row, info.tGridInfo[height - row]);
    }
    return info;
}

const SpriteSheet* TileLayerBuilder::layOutGrid(const TileLayer& layer, std::string_view label,
                                                std::vector<std::vector<int>>& rows) const {
    // The first tile decides, even when it has no sheet to give.
    std::optional<const SpriteSheet*> sheet;
    std::map<std::string_view, int> lostByReason;
    for (const TileLayer::Cell& cell : layer.cells) {
        const Tileset* tileset = cell.gid ? findTileset(*cell.gid) : nullptr;
        if (!tileset) {
            continue;
        }
        // An optional that holds a null sheet still counts as decided, so later tiles that do have
        // a sheet are then left out.
        sheet = sheet.value_or(tileset->rSpriteSheet.get());
        const int column = layer.gridColumnOf(cell);
        const int index = tileset->indexOf(*cell.gid);
        // In a map 10 wide and 2 high the grid has 4 columns, yet the tile at column 10, row 1
        // falls on 2 - 1 + 11 / 2 = 6. Columns below 1 cannot occur.
        if (column > layer.gridWidth()) {
            ++lostByReason["beyond the grid's width"];
        } else if (!tileset->rSpriteSheet || index == 0) {
            ++lostByReason["without a frame in a sprite sheet"];
        } else if (tileset->rSpriteSheet.get() != *sheet) {
            ++lostByReason["from another sprite sheet than the grid's deck"];
        } else {
            // In a 4 by 4 map the cell at column 1, row 1 lands in grid row 1, column 3, which is
            // rows[0][2].
            rows[TileLayer::gridRowOf(cell) - 1][column - 1] = index;
        }
    }
    for (const auto& [reason, count] : lostByReason) {
        mLog.Trace(TT_Warning, fmt::format("{} leaves out {} tile(s) {}", label, count, reason));
    }
    return sheet.value_or(nullptr);
}

const Tileset* TileLayerBuilder::findTileset(int gid) const {
    const Tileset* found = nullptr;
    for (const Tileset& tileset : mTilesets) {
        // The last match wins, so the tilesets must be in ascending order of `nFirstGID`: with 1
        // and 101, number 150 gives the second.
        if (tileset.nFirstGID <= gid) {
            found = &tileset;
        }
    }
    if (!found || (found->nTileCount && found->localNumber(gid) > *found->nTileCount)) {
        mLog.write(fmt::format("ERROR: CVTiled could not find the tiledeck for GID: {}", gid));
        return nullptr;
    }
    return found;
}

}  // namespace lumenfold::CVCommon
