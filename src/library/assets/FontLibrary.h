#pragma once

#include <optional>
#include <vector>

#include "host/render/Font.h"
#include "library/assets/AssetLibrary.h"
#include "library/assets/TextureLibrary.h"

namespace lumenfold::CVCommon {

struct SharedFont final : host::Font, SharedAsset {
    /// The pages of a font that was made from a description.
    std::optional<std::vector<std::shared_ptr<SharedTexture>>> tTextures;
};

/// The fonts, by their names exactly as they are passed.
class FontLibrary : public AssetLibrary<SharedFont> {
public:
    FontLibrary(const Log& log, const File& file, DataCache& dataCache, TextureLibrary& textures)
        : mLog(log), mFile(file), mDataCache(dataCache), mTextures(textures) {}

    /// A name with "font" in it is a built font description. Any other is a file in "Data/Fonts/":
    /// a BMFont if "fnt" is in it, else an outline font. Never null: a font that cannot be read is
    /// logged and stays empty.
    std::shared_ptr<SharedFont> loadFont(std::string_view name);

    /// Only a font with `tTextures` ever leaves the library. An unknown name is ignored.
    void unloadFont(std::string_view name);

private:
    void fill(SharedFont& font, std::string_view name) const;
    void fillFromDescription(SharedFont& font, std::string_view name) const;
    void report(std::string_view path, const Result<>& loaded) const;

    const Log& mLog;
    const File& mFile;
    DataCache& mDataCache;
    TextureLibrary& mTextures;
};

}  // namespace lumenfold::CVCommon
