#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace lumenfold::CVCommon {

class Graphics;
class SpriteSheet;
struct SharedTexture;

/// Textures and sprite sheets that load together in the background and are given back together.
class AssetSet {
public:
    explicit AssetSet(Graphics& graphics) : mGraphics(graphics) {}
    AssetSet(const AssetSet&) = delete;
    AssetSet& operator=(const AssetSet&) = delete;

    /// The set holds one reference to an item, however often it is preloaded.
    std::shared_ptr<SharedTexture> preloadTexture(const std::string& fileName);
    /// Null when the sheet cannot be read; it is then no item of the set.
    std::shared_ptr<SpriteSheet> preloadSpriteSheet(const std::string& path);

    /// Whether every load has finished, with or without success.
    bool isLoaded() const { return getMissingFiles().empty(); }
    /// The names of the items that finished without success, textures first.
    std::vector<std::string> getFailedFiles() const;
    /// One line for each item that is still loading.
    std::string getMissingFiles() const;

    /// Gives every item back. The set must have finished loading.
    void unload();

private:
    struct Item {
        std::string_view kind;
        std::string_view name;
        const SharedTexture& texture;
    };

    std::vector<Item> items() const;

    Graphics& mGraphics;
    std::map<std::string, std::shared_ptr<SharedTexture>> _textures;
    std::map<std::string, std::shared_ptr<SpriteSheet>> _spriteSheets;
};

}  // namespace lumenfold::CVCommon
