/*
 * Turns the parsed data of a map layer into a TileLayer, or gives the reason why it cannot. The
 * sizes are checked against the data and the grid limit before any cell is stored.
 */
#include "library/extras/tiles/TileLayer.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include <fmt/core.h>

namespace lumenfold::CVCommon {
namespace {

/// The four highest bits flip and turn a tile. They are not applied.
constexpr std::uint32_t kFlipFlags = 0xF000'0000U;

/// A grid grows with the square of its map's height, so a small file could ask for all memory.
constexpr std::int64_t kMaxGridCells = std::int64_t{1} << 24;

std::optional<std::uint32_t> readTileNumber(const Value& entry) {
    const double number = entry.numberOr(-1.0);
    // The default of -1 makes an entry that is no number fail here, and NaN fails the comparison
    // with its floor.
    if (number < 0.0 || number > std::numeric_limits<std::uint32_t>::max() ||
        number != std::floor(number)) {
        return std::nullopt;
    }
    return static_cast<std::uint32_t>(number);
}

}  // namespace

bool TileLayer::isTileLayer(const Value& layer) {
    const std::optional<std::string_view> type = layer["type"].text();
    // A stated type decides; only without one does the presence of data count.
    return type ? *type == "tilelayer" : !layer["data"].isAbsent();
}

Result<TileLayer> TileLayer::read(const Value& layer) {
    TileLayer tiles{.properties = layer["properties"],
                    .width = layer["width"].integerOr(0),
                    .height = layer["height"].integerOr(0)};
    if (tiles.width < 1 || tiles.height < 1) {
        return Failure{"it has no proper size"};
    }
    const std::span<const Value> data = layer["data"].items();
    // Widened to 64 bits first, as the product of two large sizes could overflow an int.
    if (std::ssize(data) != std::int64_t{tiles.width} * tiles.height) {
        return Failure{
            fmt::format("its data is no list of {} by {} tile numbers", tiles.width, tiles.height)};
    }
    if (tiles.isGrid() && std::int64_t{tiles.gridWidth()} * tiles.gridHeight() > kMaxGridCells) {
        return Failure{"its grid would be too large"};
    }

    tiles.cells.reserve(data.size());
    for (int place = 0; place < std::ssize(data); ++place) {
        const std::optional<std::uint32_t> number = readTileNumber(data[place]);
        if (!number) {
            return Failure{fmt::format("entry {} of its data is no tile number", place + 1)};
        }
        // In a layer 3 wide, place 4 becomes column 4 % 3 + 1 = 2 and row 4 / 3 + 1 = 2.
        Cell cell{.column = place % tiles.width + 1, .row = place / tiles.width + 1};
        if (*number != 0) {
            // Clearing the top four bits turns 0x80000005 into 5 and leaves 28 bits, which fit an
            // int.
            cell.gid = static_cast<int>(*number & ~kFlipFlags);
        }
        tiles.cells.push_back(cell);
    }
    return tiles;
}

}  // namespace lumenfold::CVCommon
