#pragma once

#include <functional>

#include "library/assets/AssetLibrary.h"
#include "library/assets/Sprite.h"
#include "library/assets/SpriteSheet.h"

namespace lumenfold::CVCommon {

/// How a sheet is built when it is first loaded.
struct SheetOptions {
    bool loadClipGeometry = false;
    /// Becomes the sheet's `skipRects`.
    bool keepRects = false;
};

/// The sprite sheets, by their paths exactly as they are passed.
class SpriteLibrary : public AssetLibrary<SpriteSheet> {
public:
    /// Reads a ".geo" file; null when it cannot.
    using ClipGeometryLoader =
        std::function<std::shared_ptr<const ClipGeometry>(const std::string& path)>;

    SpriteLibrary(const Log& log, const File& file, TextureLibrary& textures)
        : mLog(log), mFile(file), mTextures(textures) {}

    /// Installed by a program that has clip geometry. Without one, none can be loaded.
    void setClipGeometryLoader(ClipGeometryLoader loader) { mLoadGeometry = std::move(loader); }

    /// Null, after an error line, when the frame table or the clip geometry cannot be read.
    /// `async` is for the atlas, of which a sheet holds one reference.
    std::shared_ptr<SpriteSheet> loadSpriteSheet(std::string_view path, bool async,
                                                 SheetOptions options);
    /// A path that is not loaded is ignored.
    void unloadSpriteSheet(std::string_view path);

    /// A new prop in the layer. When its sheet or frame is missing it shows nothing.
    std::unique_ptr<Sprite> newSprite(std::string_view frameName, const LayerReference& layer,
                                      const DeckReference& deck, Vec3 location);

private:
    std::shared_ptr<SpriteSheet> build(const std::string& path, bool async,
                                       SheetOptions options) const;
    const SpriteSheet* resolve(const DeckReference& deck);

    const Log& mLog;
    const File& mFile;
    TextureLibrary& mTextures;
    ClipGeometryLoader mLoadGeometry;
};

}  // namespace lumenfold::CVCommon
