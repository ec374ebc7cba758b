#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "library/extras/tiles/TileMap.h"

namespace lumenfold {
class Log;
}

namespace lumenfold::CVCommon {

class File;
class Graphics;

/// The kind of screen that the program runs on.
struct ScreenInfo {
    std::string key;
};

/// The edition of a sprite sheet for one kind of screen.
struct TextureSize {
    /// Follows the name of the sheet and the base name of its frames.
    std::string sTextureSizeSuffix;
    /// Scales the frames.
    double nTextureSizeFactor = 1.0;
};

struct TileMapOptions {
    /// By the name of a sheet, then by the key of a screen.
    std::map<std::string, std::map<std::string, TextureSize>> tSpriteSheetToScreenInfo;
    /// Multiplies the sizes of tiles.
    double nSizeFactor = 1.0;
    /// By the base name of a tileset's image, the sheet in "Levels/Tilesets/" to use in its place.
    /// Grid layers can only show tiles of a sheet.
    std::map<std::string, std::string> tTilesetToSpriteSheets;
    /// Added to the size of the tiles of grid layers.
    double nGridTileWidthOffset = 0.0;
    double nGridTileHeightOffset = 0.0;
    /// Without it every sheet is loaded by its plain name and at its own size.
    std::optional<ScreenInfo> curScreenInfo;
};

/// Loads the maps that the map editor exports as data documents.
class Tiled {
public:
    Tiled(const Log& log, const File& file, Graphics& graphics, std::string_view osBrand)
        : mLog(log), mFile(file), mGraphics(graphics), mIsIos(osBrand == "iOS") {}

    /// Loads "Data/Levels/<sTiledFilePath>.lua". Empty, with nothing loaded, for an empty path, a
    /// file that yields nothing and, after an error line, a map whose sizes or data are wrong.
    /// Layers that hold no tiles are skipped with a warning.
    std::optional<TileMap> getLayerInfosFromTiled(std::string_view sTiledFilePath,
                                                  const TileMapOptions& options = {});

    /// While it is set, the textures of sprite sheets load in the background.
    bool g_IsInStartupSequence = false;

private:
    Tileset loadTileset(const Value& source, const TileMapOptions& options);
    std::shared_ptr<SpriteSheet> loadSheet(const std::string& name, const TextureSize& size);
    std::shared_ptr<host::TileDeck> loadTileDeck(const std::string& path, const Value& source,
                                                 double sizeFactor);

    const Log& mLog;
    const File& mFile;
    Graphics& mGraphics;
    bool mIsIos;
};

}  // namespace lumenfold::CVCommon
