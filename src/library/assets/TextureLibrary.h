#pragma once

#include <span>

#include "host/core/Task.h"
#include "host/render/Texture.h"
#include "library/assets/AssetLibrary.h"

namespace lumenfold {
class Log;
}

namespace lumenfold::host {
class Device;
class Scheduler;
}  // namespace lumenfold::host

namespace lumenfold::CVCommon {

class DataCache;
class File;

struct SharedTexture final : host::Texture, SharedAsset {};

/// The textures, each loaded once, in the best format that there is for this system.
class TextureLibrary : public AssetLibrary<SharedTexture> {
public:
    struct Dependencies {
        const Log& log;
        host::Worker& worker;
        host::Scheduler& scheduler;
        host::Device& device;
        const File& file;
        DataCache& dataCache;
    };

    TextureLibrary(const Dependencies& uses, std::string_view osBrand);

    /// For the textures made from now on, and for parameter documents that leave a filter out.
    void setDefaultTextureFilter(host::TextureFilter minification,
                                 host::TextureFilter magnification);

    /// Never null: the texture of a missing file reports a load that finished without success.
    std::shared_ptr<SharedTexture> loadTexture(std::string_view path, bool async);
    /// Refills a texture in place. A key that is not loaded is ignored.
    void reloadTextureData(std::string_view key, bool async);
    /// With the last reference the picture is freed. A path that is not loaded is ignored.
    void unloadTexture(std::string_view path);

    /// Ends when no texture is loading any more.
    host::Task blockOnAsyncTextureLoad() const;

    /// Logs the size of every texture and returns the same as the text of a CSV file.
    std::string listTextures() const;

private:
    void loadData(SharedTexture& texture, std::string_view key, bool async) const;
    std::string findFile(std::string_view key) const;
    void applyParameters(host::Texture& texture, const std::string& path) const;

    Dependencies mUses;
    std::span<const char* const> textureExtensions;
    /// On Android only the render thread may make the device's copy of a texture.
    bool mPreparesAtOnce;
    host::TextureFilter defaultMinFilter = host::TextureFilter::Nearest;
    host::TextureFilter defaultMagFilter = host::TextureFilter::Nearest;
    bool defaultWrapMode = false;
};

}  // namespace lumenfold::CVCommon
