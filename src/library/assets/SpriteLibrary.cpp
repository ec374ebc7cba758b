/*
 * Builds sprite sheets from a frame table, an atlas texture and, on request, clip geometry, and
 * makes props that show their frames. A new sprite first settles on a sheet, which may load one by
 * path, then takes its frame, and only then enters the layer.
 */
#include "library/assets/SpriteLibrary.h"

#include "base/Log.h"
#include "host/render/Layer.h"
#include "library/assets/File.h"

namespace lumenfold::CVCommon {

std::shared_ptr<SpriteSheet> SpriteLibrary::loadSpriteSheet(std::string_view path, bool async,
                                                            SheetOptions options) {
    return acquire(path, [&] { return build(std::string(path), async, options); });
}

void SpriteLibrary::unloadSpriteSheet(std::string_view path) {
    // The atlas reference is given back only when the library hands the sheet back here.
    if (const auto sheet = release(path)) {
        mTextures.unloadTexture(sheet->texture->path);
    }
}

std::unique_ptr<Sprite> SpriteLibrary::newSprite(std::string_view frameName,
                                                 const LayerReference& layer,
                                                 const DeckReference& deck, Vec3 location) {
    auto sprite = std::make_unique<Sprite>();
    sprite->spritePath = frameName;
    // A null sheet pointer still counts as a deck of its own, so the layer's sheet does not step
    // in for it.
    const bool hasOwnDeck = !std::holds_alternative<std::monostate>(deck);
    showFrame(*sprite, resolve(hasOwnDeck ? deck : layer.deck), frameName);
    layer.layer.insertProp(*sprite);
    sprite->setLocation(location);
    return sprite;
}

std::shared_ptr<SpriteSheet> SpriteLibrary::build(const std::string& path, bool async,
                                                  SheetOptions options) const {
    const std::string tablePath = mFile.getSpritePath(path + ".lua");
    const Value table = mFile.doFile(tablePath);
    if (!table["texture"].isText() || !table["frames"].isTable()) {
        mLog.Print(TT_Error, "Failed to load sprite sheet at", path, tablePath);
        return nullptr;
    }

    std::shared_ptr<const ClipGeometry> geometry;
    if (options.loadClipGeometry) {
        const std::string geometryPath = mFile.getDataPath(path + ".geo");
        // With no loader installed the result is null, which fails the build just as an unreadable
        // file does.
        geometry = mLoadGeometry ? mLoadGeometry(geometryPath) : nullptr;
        if (!geometry) {
            mLog.Print(TT_Error, "Failed to load clip geometry for sprite sheet at ", geometryPath);
            return nullptr;
        }
    }

    // Without a "/", one past `npos` is 0 and the folder is empty.
    const std::string folder = path.substr(0, path.rfind('/') + 1);
    // The atlas comes after the checks that can fail, so a failed build takes no texture
    // reference. A sheet "ui/hud" whose table names "hud.png" loads "ui/hud.png".
    return std::make_shared<SpriteSheet>(
        table["frames"], mTextures.loadTexture(folder + table["texture"].textOr(""), async),
        std::move(geometry), options.keepRects);
}

const SpriteSheet* SpriteLibrary::resolve(const DeckReference& deck) {
    if (const auto* path = std::get_if<std::string>(&deck)) {
        // A sheet that has to be built here gets its atlas at once, no clip geometry, and quads
        // sized to its frames.
        return loadSpriteSheet(*path, false, {}).get();
    }
    const auto* sheet = std::get_if<const SpriteSheet*>(&deck);
    return sheet ? *sheet : nullptr;
}

}  // namespace lumenfold::CVCommon
