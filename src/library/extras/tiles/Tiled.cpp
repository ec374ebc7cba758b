/*
 * Loads an exported map with its tilesets and has its layers built. The whole map is checked
 * before any sheet or texture is requested, so a refused map leaves nothing to unload. The
 * tilesets come next, since the layer builder looks tiles up in them. A tileset whose image fails
 * to load does not stop the map.
 */
#include "library/extras/tiles/Tiled.h"

#include <cstdint>
#include <utility>

#include <fmt/core.h>

#include "library/assets/File.h"
#include "library/assets/Graphics.h"
#include "library/extras/tiles/TileLayerBuilder.h"
#include "library/kiln/Util.h"

namespace lumenfold::CVCommon {
namespace {

constexpr const char* kTilesetFolder = "Levels/Tilesets/";

/// A layer with the words that name it in the log.
struct LabelledLayer {
    std::string label;
    TileLayer tiles;
};

/// How a tileset's image is cut.
struct Cut {
    int columns;
    int rows;
    Vec2 tileSize;
};

struct ImageName {
    std::string base;
    std::string extension;
};

/// Of a map or a tileset.
std::optional<Vec2> readTileSize(const Value& source) {
    const Vec2 size{source["tilewidth"].numberOr(0.0), source["tileheight"].numberOr(0.0)};
    // Missing sizes read as 0 and are refused too. `readCut` divides by these numbers and relies
    // on their being at least 1.
    return size.x >= 1.0 && size.y >= 1.0 ? std::optional(size) : std::nullopt;
}

std::optional<Cut> readCut(const Value& tileset) {
    const std::optional<Vec2> tileSize = readTileSize(tileset);
    if (!tileSize) {
        return std::nullopt;
    }
    // Only whole tiles count: an image 100 wide with tiles 32 wide has 3 columns, and the
    // remaining 4 are ignored.
    const int columns = static_cast<int>(tileset["imagewidth"].integerOr(0) / tileSize->x);
    const int rows = static_cast<int>(tileset["imageheight"].integerOr(0) / tileSize->y);
    // The product is tested in 64 bits because `loadTileset` multiplies the two as ints.
    if (columns < 1 || rows < 1 || !std::in_range<int>(std::int64_t{columns} * rows)) {
        return std::nullopt;
    }
    return Cut{columns, rows, *tileSize};
}

// "art/ground.jpg" gives "ground" and "jpg". Without a "/" the search yields npos, and adding 1
// wraps it to 0, so nothing is cut off.
ImageName readImageName(std::string_view image) {
    // A "/" at the very end is part of the name.
    image.remove_prefix(image.substr(0, image.size() - 1).rfind('/') + 1);
    const std::vector<std::string> pieces = Util::split(image, ".");
    return {pieces.empty() ? "" : pieces[0], pieces.size() < 2 ? "png" : pieces[1]};
}

TextureSize chooseTextureSize(const std::string& sheetName, const TileMapOptions& options) {
    const auto editions = options.tSpriteSheetToScreenInfo.find(sheetName);
    if (!options.curScreenInfo || editions == options.tSpriteSheetToScreenInfo.end()) {
        // No known screen, no editions of the sheet and no edition for the screen all give the
        // same default: an empty suffix and a factor of 1.
        return {};
    }
    const auto edition = editions->second.find(options.curScreenInfo->key);
    return edition == editions->second.end() ? TextureSize{} : edition->second;
}

/// Checks all that can make a map unusable, and gives its tile layers.
Result<std::vector<LabelledLayer>> readLayers(const Log& log, const Value& map,
                                              std::string_view path) {
    if (!readTileSize(map)) {
        return Failure{fmt::format("{}: the map has no proper tile size", path)};
    }
    for (const Value& tileset : map["tilesets"].items()) {
        // A missing number reads as 0 and is refused as well; 0 stands for an empty cell in the
        // layer data.
        if (tileset["firstgid"].integerOr(0) < 1) {
            return Failure{fmt::format("{}: a tileset has no proper firstgid", path)};
        }
    }
    std::vector<LabelledLayer> layers;
    int number = 0;
    for (const Value& layer : map["layers"].items()) {
        // The number also counts skipped layers, so it matches the layer's position in the map
        // file.
        std::string label = fmt::format("{}: layer {}", path, ++number);
        if (!TileLayer::isTileLayer(layer)) {
            log.Trace(TT_Warning, label + " is no tile layer and is skipped");
            continue;
        }
        Result<TileLayer> tiles = TileLayer::read(layer);
        if (!tiles) {
            // A tile layer with wrong data refuses the whole map, unlike a layer of another kind,
            // which is merely skipped.
            return Failure{fmt::format("{}: {}", label, tiles.reason())};
        }
        layers.push_back({std::move(label), *std::move(tiles)});
    }
    return layers;
}

}  // namespace

std::optional<TileMap> Tiled::getLayerInfosFromTiled(std::string_view sTiledFilePath,
                                                     const TileMapOptions& options) {
    const std::string path = mFile.getLevelPath(sTiledFilePath) + ".lua";
    const Value source = sTiledFilePath.empty() ? Value() : mFile.doFile(path);
    if (!source.isTable()) {
        return std::nullopt;
    }
    const Result<std::vector<LabelledLayer>> layers = readLayers(mLog, source, path);
    if (!layers) {
        mLog.Trace(TT_Error, layers.reason());
        return std::nullopt;
    }

    // `readLayers` has already refused a map without a tile size, so there is a value here.
    const Vec2 tileSize = readTileSize(source).value() * options.nSizeFactor;
    TileMap map{
        .nTileWidth = tileSize.x, .nTileHeight = tileSize.y, .tProperties = source["properties"]};
    for (const Value& tileset : source["tilesets"].items()) {
        map.tTilesets.push_back(loadTileset(tileset, options));
    }
    // Rows of a staggered grid lie half a tile apart, hence the halved height: tiles of 64 by 32
    // without offsets give cells of 64 by 16.
    const Vec2 gridCellSize{tileSize.x + options.nGridTileWidthOffset,
                            (tileSize.y + options.nGridTileHeightOffset) / 2.0};
    // The builder keeps a view of the tilesets, so the vector must be complete by now and must not
    // grow while the builder is in use.
    const TileLayerBuilder builder(mLog, map.tTilesets, gridCellSize);
    for (const LabelledLayer& layer : *layers) {
        map.tLayerInfos.push_back(builder.build(layer.tiles, layer.label));
    }
    return map;
}

Tileset Tiled::loadTileset(const Value& source, const TileMapOptions& options) {
    Tileset tileset{.nFirstGID = source["firstgid"].integerOr(1),
                    .tTileProperties = source["tiles"]};
    // Without a readable cut the count stays unset, and the builder then sets no upper limit to
    // this tileset's numbers.
    if (const std::optional<Cut> cut = readCut(source)) {
        tileset.nTileCount = cut->columns * cut->rows;
    }

    const ImageName image = readImageName(source["image"].text().value_or(""));
    const auto sheet = options.tTilesetToSpriteSheets.find(image.base);
    // A tileset gets either a sheet or a tile deck of its own. The name for looking up frames is
    // set only for a sheet and carries the same suffix as the sheet's file.
    if (sheet != options.tTilesetToSpriteSheets.end()) {
        const TextureSize size = chooseTextureSize(sheet->second, options);
        tileset.rSpriteSheet = loadSheet(sheet->second, size);
        tileset.sBaseName = image.base + size.sTextureSizeSuffix;
    } else {
        // On iOS the extension is "pvr", whatever the map names.
        const std::string path =
            fmt::format("{}{}.{}", kTilesetFolder, image.base, mIsIos ? "pvr" : image.extension);
        tileset.rTileDeck = loadTileDeck(path, source, options.nSizeFactor);
    }
    return tileset;
}

std::shared_ptr<SpriteSheet> Tiled::loadSheet(const std::string& name, const TextureSize& size) {
    auto sheet = mGraphics.loadSpriteSheet(kTilesetFolder + name + size.sTextureSizeSuffix,
                                           g_IsInStartupSequence);
    // A sheet that did not load is passed on as null. Otherwise its named frames are scaled by the
    // factor of the chosen edition, not by `nSizeFactor`.
    if (sheet) {
        const Vec2 scale{size.nTextureSizeFactor, size.nTextureSizeFactor};
        for (const auto& [frame, index] : sheet->names()) {
            sheet->align(frame, XAlign::left, YAlign::bottom, scale);
        }
    }
    return sheet;
}

std::shared_ptr<host::TileDeck> Tiled::loadTileDeck(const std::string& path, const Value& source,
                                                    double sizeFactor) {
    // The sizes are checked before the texture is requested, so this failure has no reference to
    // give back.
    const std::optional<Cut> cut = readCut(source);
    if (!cut) {
        mLog.Trace(TT_Error, fmt::format("The tileset {} has no proper sizes", path));
        return nullptr;
    }
    auto texture = mGraphics.loadTexture(path);
    // A texture that is still loading is accepted. Only a finished, failed load is refused, and
    // the reference taken above is then returned.
    if (texture->isLoadFinished() && !texture->isLoadSuccessful()) {
        mLog.Print(TT_Error, "Failed to load texture at", path);
        mGraphics.unloadTexture(path);
        return nullptr;
    }
    auto deck = std::make_shared<host::TileDeck>();
    deck->texture = std::move(texture);
    deck->columns = cut->columns;
    deck->rows = cut->rows;
    // Tiles of 32 by 32 with a factor of 0.5 are shown as 16 by 16, while the cut of the texture
    // stays the same.
    deck->rect = {0.0, 0.0, cut->tileSize.x * sizeFactor, cut->tileSize.y * sizeFactor};
    return deck;
}

}  // namespace lumenfold::CVCommon
