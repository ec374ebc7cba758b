/*
 * Owns the asset libraries, ties them to the window and to the debugger's file changes, and sizes
 * both viewports to the device's view. A changed file arrives in onFileChange, which turns the
 * path into a key and hands it to the libraries that may hold it. The debugger and the device are
 * given callbacks that point at this object, so the destructor takes them back.
 */
#include "library/assets/Graphics.h"

#include <fmt/core.h>

#include "host/core/Clock.h"
#include "host/core/Environment.h"
#include "host/render/Device.h"
#include "library/assets/File.h"
#include "library/kiln/Debugger.h"

namespace lumenfold::CVCommon {

using CVKiln::FileListener;

// Members are built in the order of their declaration: mUses first, as the rest read it, then
// mTextures before the sprites, fonts and materials that are given it, and mShaders before
// mMaterials.
Graphics::Graphics(const Dependencies& uses)
    : mUses(uses),
      mTextures({.log = mUses.log,
                 .worker = mUses.worker,
                 .scheduler = mUses.scheduler,
                 .device = mUses.device,
                 .file = mUses.file,
                 .dataCache = mUses.dataCache},
                mUses.environment.osBrand),
      mSprites(mUses.log, mUses.file, mTextures),
      mFonts(mUses.log, mUses.file, mUses.dataCache, mTextures),
      mShaders(mUses.log, mUses.file, mUses.dataCache),
      mMaterials({.log = mUses.log,
                  .file = mUses.file,
                  .dataCache = mUses.dataCache,
                  .textures = mTextures,
                  .shaders = mShaders}) {
    mUses.debugger.dFileChanged.registerListener(FileListener::of<&Graphics::onFileChange>(*this));
}

Graphics::~Graphics() {
    mUses.debugger.dFileChanged.unregisterListener(
        FileListener::of<&Graphics::onFileChange>(*this));
    // Unless createWindow has run to its end, the device's resize listener is left alone.
    if (mHasWindow) {
        mUses.device.setResizeListener({});
    }
}

Graphics::Viewports Graphics::createWindow(const std::string& name, int width, int height,
                                           ResizeCallback onResized) {
    // On iOS the host owns the screen.
    if (mUses.environment.osBrand != "iOS") {
        mUses.device.openWindow(name, {width, height});
    }
    // The size is asked back from the device, because on iOS the requested one is not used at all.
    const host::PixelSize view = mUses.device.viewSize();
    sizeViewports(view.width, view.height);
    mUses.device.setResizeListener(
        [this](host::PixelSize size) { onResize(size.width, size.height); });
    mHasWindow = true;
    resizeCallback = std::move(onResized);
    return {.game = gameViewport, .ui = uiViewport};
}

void Graphics::onResize(int width, int height) {
    sizeViewports(width, height);
    // The viewports already have the new size when the callback runs. An empty callback must be
    // skipped, as calling it would throw.
    if (resizeCallback) {
        resizeCallback(width, height);
    }
}

void Graphics::onFileChange(std::string_view path) {
    const std::string dataRoot = mUses.file.getDataPath("");
    if (const std::optional<std::string> asset = mUses.file.getChangedAssetName(path)) {
        // The key doesn't tell a texture from a shader, so both libraries get it.
        const std::string_view key = getNormalizedAssetPath(*asset);
        mTextures.reloadTextureData(key, false);
        mShaders.reloadShaderData(key, true);
    } else if (path.starts_with(dataRoot)) {
        mMaterials.reloadMaterials(getNormalizedAssetPath(path.substr(dataRoot.size())));
    }
}

void Graphics::dumpTextures(std::string_view tag) const {
    const std::string csv = mTextures.listTextures();
    const host::Files& files = mUses.file.files();
    const std::string folder = mUses.environment.documentFolder + "/Dumps/";
    Result<> saved = files.makeFolder(folder);
    if (saved) {
        // Writing is tried only if the folder was made, so saved holds the first failure.
        saved =
            files.write(fmt::format("{}{}_{}.csv", folder, tag, mUses.clock.calendarTime()), csv);
    }
    if (!saved) {
        mUses.log.Trace(TT_Error,
                        fmt::format("Couldn't save a dump in {}: {}", folder, saved.reason()));
    }
}

void Graphics::sizeViewports(int width, int height) {
    const Vec2 size{static_cast<double>(width), static_cast<double>(height)};
    gameViewport.size = size;
    uiViewport.size = size;
    uiViewport.scale = size;
}

}  // namespace lumenfold::CVCommon
