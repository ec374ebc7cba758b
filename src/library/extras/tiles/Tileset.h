#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/Value.h"
#include "host/render/TileDeck.h"
#include "library/assets/SpriteSheet.h"

namespace lumenfold::CVCommon {

/// The pictures of a run of a map's tile numbers. It has a sprite sheet or a tile deck, or neither
/// when loading failed. Its operations take the numbers of the map, without their flip flags.
struct Tileset {
    /// The number that a tile has within the tileset, from 1.
    int localNumber(int gid) const { return gid - nFirstGID + 1; }
    /// The entry of the sheet or the tile deck that shows a tile; 0 when there is none.
    int indexOf(int gid) const;
    /// An empty table for a tile that has none.
    Value getProperties(int gid) const;
    std::shared_ptr<const host::Deck> deck() const;

    std::shared_ptr<SpriteSheet> rSpriteSheet;
    /// The sheet's frames are named by this, "_" and the local number.
    std::string sBaseName;
    std::shared_ptr<host::TileDeck> rTileDeck;

    int nFirstGID = 1;
    /// Unknown when the map does not give the size of the image and of its tiles.
    std::optional<int> nTileCount;
    Value tTileProperties;
};

}  // namespace lumenfold::CVCommon
