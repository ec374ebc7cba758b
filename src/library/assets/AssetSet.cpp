/*
 * Holds textures and sprite sheets as a group, with one counted reference for each name in its two
 * maps, and hands those references back on unload. The questions about loading all walk one
 * combined list of items, in which a sheet is judged by its texture.
 */
#include "library/assets/AssetSet.h"

#include <fmt/core.h>

#include "library/assets/Graphics.h"
#include "library/kiln/Util.h"

namespace lumenfold::CVCommon {

std::shared_ptr<SharedTexture> AssetSet::preloadTexture(const std::string& fileName) {
    // A new name gets a null entry here, which is filled below; a repeated one finds its texture
    // and takes no second reference.
    std::shared_ptr<SharedTexture>& texture = _textures[fileName];
    if (!texture) {
        texture = mGraphics.loadTexture(fileName, true);
    }
    return texture;
}

std::shared_ptr<SpriteSheet> AssetSet::preloadSpriteSheet(const std::string& path) {
    if (const auto found = _spriteSheets.find(path); found != _spriteSheets.end()) {
        return found->second;
    }
    std::shared_ptr<SpriteSheet> sheet = mGraphics.loadSpriteSheet(path, true);
    // A sheet that failed stays out of the map, as items() reads the texture of each entry.
    // Preloading it again makes a new attempt.
    if (sheet) {
        _spriteSheets.emplace(path, sheet);
    }
    return sheet;
}

std::vector<std::string> AssetSet::getFailedFiles() const {
    std::vector<std::string> names;
    for (const Item& item : items()) {
        if (item.texture.isLoadFinished() && !item.texture.isLoadSuccessful()) {
            names.emplace_back(item.name);
        }
    }
    return names;
}

std::string AssetSet::getMissingFiles() const {
    std::string lines;
    for (const Item& item : items()) {
        if (!item.texture.isLoadFinished()) {
            lines += fmt::format("{}: {}\n", item.kind, item.name);
        }
    }
    return lines;
}

void AssetSet::unload() {
    Util::assertThat(isLoaded(), "An asset set cannot be unloaded while it is loading");
    for (const auto& [fileName, texture] : _textures) {
        mGraphics.unloadTexture(fileName);
    }
    for (const auto& [path, sheet] : _spriteSheets) {
        mGraphics.unloadSpriteSheet(path);
    }
    _textures.clear();
    _spriteSheets.clear();
}

// The items point into the maps and their textures, so the list must not outlive a change to
// either.
std::vector<AssetSet::Item> AssetSet::items() const {
    std::vector<Item> items;
    for (const auto& [fileName, texture] : _textures) {
        items.push_back({"TEXTURE", fileName, *texture});
    }
    for (const auto& [path, sheet] : _spriteSheets) {
        items.push_back({"SPRITESHEET", path, *sheet->texture});
    }
    return items;
}

}  // namespace lumenfold::CVCommon
