/*
 * Finds, for a tile number of the map, the entry that shows it and the properties attached to it;
 * where a sprite sheet exists, it goes before the tile deck.
 */
#include "library/extras/tiles/Tileset.h"

#include <fmt/core.h>

namespace lumenfold::CVCommon {

int Tileset::indexOf(int gid) const {
    if (rSpriteSheet) {
        return rSpriteSheet->indexOf(fmt::format("{}_{}", sBaseName, localNumber(gid)));
    }
    return rTileDeck ? localNumber(gid) : 0;
}

Value Tileset::getProperties(int gid) const {
    for (const Value& tile : tTileProperties.items()) {
        // These ids count from 0, local numbers from 1: with `nFirstGID` 5, gid 7 has id 2.
        if (tile["id"].integer() == gid - nFirstGID) {
            return tile["properties"].isTable() ? tile["properties"] : Value::newTable();
        }
    }
    return Value::newTable();
}

std::shared_ptr<const host::Deck> Tileset::deck() const {
    if (rSpriteSheet) {
        return rSpriteSheet;
    }
    return rTileDeck;
}

}  // namespace lumenfold::CVCommon
