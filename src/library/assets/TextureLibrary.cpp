/*
 * Finds, loads and lists the textures that users share by normalized path. Loading and reloading
 * take the same route: pick the file that exists, apply the parameters beside it, then read the
 * picture either at once or on the worker. A background load returns before it is done, so code
 * that needs the pictures has to await the blocking task.
 */
#include "library/assets/TextureLibrary.h"

#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "base/Text.h"
#include "host/render/Device.h"
#include "library/assets/DataCache.h"
#include "library/assets/DescriptionFields.h"
#include "library/assets/File.h"
#include "library/kiln/Util.h"

namespace lumenfold::CVCommon {
namespace {

constexpr double kLoadPollInterval = 0.01;

// Each system tries its own compressed formats first.
constexpr std::array kIosExtensions{".pvr.gz", ".pvr", ".png"};
constexpr std::array kDesktopExtensions{".dds", ".png"};
constexpr std::array kAndroidExtensions{".ktx", ".atc", ".dds", ".pvr.gz", ".pvr", ".png"};
constexpr std::array kOtherExtensions{".png"};

// The brand must match exactly; any other text gets ".png" alone. The arrays last as long as the
// program, so the span may be kept.
std::span<const char* const> extensionsOf(std::string_view osBrand) {
    if (osBrand == "iOS") {
        return kIosExtensions;
    }
    if (osBrand == "Android") {
        return kAndroidExtensions;
    }
    if (osBrand == "Windows" || osBrand == "OSX" || osBrand == "Linux") {
        return kDesktopExtensions;
    }
    return kOtherExtensions;
}

struct Format {
    std::string_view name;
    double bytesPerPixel;
};

// One figure stands for each kind of compression, whatever the exact pixel format, so sizes worked
// out from it are estimates.
Format formatOf(const host::Texture& texture) {
    switch (texture.compression()) {
        case host::Texture::Compression::Dds:
            return {"DDS", 2.0};
        case host::Texture::Compression::Pvr:
            return {"PVR", 1.0};
        default:
            return {"RGBA", 4.0};
    }
}

}  // namespace

TextureLibrary::TextureLibrary(const Dependencies& uses, std::string_view osBrand)
    : mUses(uses),
      textureExtensions(extensionsOf(osBrand)),
      mPreparesAtOnce(osBrand != "Android") {}

// Reaches textures loaded later. One that is already loaded keeps its filter until a reload finds
// parameters for it.
void TextureLibrary::setDefaultTextureFilter(host::TextureFilter minification,
                                             host::TextureFilter magnification) {
    defaultMinFilter = minification;
    defaultMagFilter = magnification;
}

std::shared_ptr<SharedTexture> TextureLibrary::loadTexture(std::string_view path, bool async) {
    const std::string_view key = getNormalizedAssetPath(path);
    return acquire(key, [&] {
        auto texture = std::make_shared<SharedTexture>();
        // Set before the data is loaded, so that a parameter file can override it; without such a
        // file these defaults stay.
        texture->setFilter(defaultMinFilter, defaultMagFilter);
        loadData(*texture, key, async);
        return texture;
    });
}

void TextureLibrary::reloadTextureData(std::string_view key, bool async) {
    if (const auto texture = find(key)) {
        loadData(*texture, key, async);
    }
}

void TextureLibrary::unloadTexture(std::string_view path) {
    // The first release is the library's and the second the texture's own, which runs only when
    // the library hands the texture back.
    if (const auto texture = release(getNormalizedAssetPath(path))) {
        texture->release();
    }
}

host::Task TextureLibrary::blockOnAsyncTextureLoad() const {
    const auto isLoading = [](const auto& entry) { return !entry.second->isLoadFinished(); };
    // The list is walked afresh after each sleep. Textures added meanwhile are thus waited for
    // too, and no iterator is held while other code may change the list. The library must outlive
    // the task.
    while (std::any_of(all().begin(), all().end(), isLoading)) {
        co_await Util::sleep(mUses.scheduler, kLoadPollInterval);
    }
}

std::string TextureLibrary::listTextures() const {
    std::string csv = "PATH,WIDTH,HEIGHT,FORMAT,SIZE(KB)\n";
    for (const auto& [key, texture] : all()) {
        const int width = texture->width();
        const int height = texture->height();
        const Format format = formatOf(*texture);
        // An uncompressed 512 by 512 texture gives 4 * 512 * 512 / 1024 = 1024 KB, a DDS one 512
        // KB.
        const std::string kilobytes = formatNumber(format.bytesPerPixel * width * height / 1024.0);
        csv += fmt::format("{},{},{},{},{},\n", key, width, height, format.name, kilobytes);
        mUses.log.write(
            fmt::format("{}: {}x{} {} ~ {}KB", key, width, height, format.name, kilobytes));
    }
    return csv;
}

void TextureLibrary::loadData(SharedTexture& texture, std::string_view key, bool async) const {
    const std::string path = findFile(key);
    // The suffix follows the name of the file found, extension included: a key "hero" found as
    // "hero.png" reads "hero.png.texparams". It is applied ahead of both ways of loading, since
    // the background one returns early.
    applyParameters(texture, path + ".texparams");
    if (async) {
        texture.loadInBackground(mUses.worker, mUses.file.files(), path);
        return;
    }
    // The host inflates a gzip-wrapped file itself, within its bound on the size of a picture.
    texture.load(mUses.file.files(), path);
    // Preparing follows a finished load, so a background load never gets here; on Android this
    // step is left out as well.
    if (mPreparesAtOnce) {
        mUses.device.prepare(texture);
    }
}

// The exact path wins over any extension, and after that the order of the list decides: with both
// "hero.dds" and "hero.png" present, a desktop takes the first. When nothing exists the bare path
// is returned, and the load has to deal with it.
std::string TextureLibrary::findFile(std::string_view key) const {
    const host::Files& files = mUses.file.files();
    std::string path = mUses.file.getSpritePath(key);
    if (!files.exists(path)) {
        for (const char* extension : textureExtensions) {
            if (files.exists(path + extension)) {
                return path + extension;
            }
        }
    }
    return path;
}

void TextureLibrary::applyParameters(host::Texture& texture, const std::string& path) const {
    const Value parameters = mUses.dataCache.getData("texparams", path);
    // Without a table the filter and wrap mode stay as they are, which on a reload means those set
    // before.
    if (!parameters.isTable()) {
        return;
    }
    const auto filter = [&](std::string_view field) {
        return readConstant<host::TextureFilter>(parameters[field], mUses.log, path);
    };
    // A field that is absent or not recognized falls back to the library's default and not to the
    // texture's present filter, so removing one from the file resets it.
    texture.setFilter(filter("minfilter").value_or(defaultMinFilter),
                      filter("magfilter").value_or(defaultMagFilter));
    texture.setWrap(parameters["wrapmode"].flagOr(defaultWrapMode));
}

}  // namespace lumenfold::CVCommon
