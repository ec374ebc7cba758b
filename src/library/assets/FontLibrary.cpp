#include "library/assets/FontLibrary.h"

#include <fmt/core.h>

#include "base/Log.h"
#include "library/assets/DataCache.h"
#include "library/assets/DescriptionFields.h"
#include "library/assets/File.h"

namespace lumenfold::CVCommon {

std::shared_ptr<SharedFont> FontLibrary::loadFont(std::string_view name) {
    return acquire(name, [&] {
        auto font = std::make_shared<SharedFont>();
        fill(*font, name);
        return font;
    });
}

void FontLibrary::unloadFont(std::string_view name) {
    const auto font = find(name);
    if (!font || (font->refCount == 1 && !font->tTextures)) {
        return;
    }
    if (release(name)) {
        for (const auto& page : *font->tTextures) {
            mTextures.unloadTexture(page->path);
        }
    }
}

void FontLibrary::fill(SharedFont& font, std::string_view name) const {
    Result<> loaded;
    if (name.find("font") != std::string_view::npos) {
        const Value description = mDataCache.getData("font", mFile.getAssetPath(name));
        if (!description.isTable()) {
            mLog.Trace(TT_Error, fmt::format("Couldn't load font: {}", name));
            return;
        }
        loaded = fillFromDescription(font, description);
    } else if (name.find("fnt") != std::string_view::npos) {
        loaded = font.loadBMFont(mFile.files(), mFile.getFontPath(name));
    } else {
        loaded = font.loadTrueType(mFile.files(), mFile.getFontPath(name));
    }
    if (!loaded) {
        mLog.Trace(TT_Error, fmt::format("Couldn't load font: {} ({})", name, loaded.reason()));
    }
}

Result<> FontLibrary::fillFromDescription(SharedFont& font, const Value& description) const {
    auto& pages = font.tTextures.emplace();
    for (const std::string& path : readTexts(description["tFontTextures"])) {
        pages.push_back(mTextures.loadTexture(path, true));
    }
    return font.loadBMFont(mFile.files(), mFile.getAssetPath(description["sFontFile"].textOr("")),
                           {pages.begin(), pages.end()});
}

}  // namespace lumenfold::CVCommon
