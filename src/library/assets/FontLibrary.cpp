/*
 * Makes fonts from built descriptions or from plain font files, and shares them by name. A
 * description also brings page textures, which the font holds from fillFromDescription until
 * unloadFont gives them back. Load failures end in the log, and the caller still gets a font
 * object.
 */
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
    // The last reference to a font without tTextures is not released, which keeps that font in the
    // library.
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
    // "font" is tested before "fnt" and with case, so "myfont.fnt" is a description, while
    // "Arial.fnt" is a BMFont.
    if (name.find("font") != std::string_view::npos) {
        fillFromDescription(font, name);
        return;
    }
    const std::string path = mFile.getFontPath(name);
    const bool isBitmapFont = name.find("fnt") != std::string_view::npos;
    report(path, isBitmapFont ? font.loadBMFont(mFile.files(), path)
                              : font.loadTrueType(mFile.files(), path));
}

void FontLibrary::fillFromDescription(SharedFont& font, std::string_view name) const {
    const Value description = mDataCache.getData("font", mFile.getAssetPath(name));
    if (!description.isTable()) {
        mLog.Trace(TT_Error, fmt::format("Couldn't load font: {}", name));
        return;
    }
    // Set only once the description is known to be a table. From here on unloadFont may release
    // the last reference, even if no pages are listed.
    auto& pages = font.tTextures.emplace();
    for (const std::string& page : readTexts(description["tFontTextures"])) {
        pages.push_back(mTextures.loadTexture(page, true));
    }
    const std::string path = mFile.getAssetPath(description["sFontFile"].textOr(""));
    report(path, font.loadBMFont(mFile.files(), path, {pages.begin(), pages.end()}));
}

void FontLibrary::report(std::string_view path, const Result<>& loaded) const {
    if (!loaded) {
        mLog.Trace(TT_Error, fmt::format("Couldn't load font: {}: {}", path, loaded.reason()));
    }
}

}  // namespace lumenfold::CVCommon
