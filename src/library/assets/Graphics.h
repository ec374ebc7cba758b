#pragma once

#include <functional>

#include "host/render/Viewport.h"
#include "library/assets/FontLibrary.h"
#include "library/assets/MaterialLibrary.h"
#include "library/assets/PropBounds.h"
#include "library/assets/ShaderLibrary.h"
#include "library/assets/SpriteLibrary.h"
#include "library/assets/TextureLibrary.h"

namespace lumenfold::host {
class Clock;
struct Environment;
}  // namespace lumenfold::host

namespace lumenfold::CVKiln {
class Debugger;
}

namespace lumenfold::CVCommon {

/// The window with its two viewports, and the one door to the libraries of everything that is drawn
/// with. The header of each library says what its operations promise. Assets are rebuilt in place
/// when their files change, so whoever holds one may keep it.
class Graphics {
public:
    struct Dependencies {
        const Log& log;
        const host::Clock& clock;
        const host::Environment& environment;
        host::Worker& worker;
        host::Scheduler& scheduler;
        host::Device& device;
        const File& file;
        DataCache& dataCache;
        CVKiln::Debugger& debugger;
    };

    struct Viewports {
        host::Viewport& game;
        host::Viewport& ui;
    };

    using ResizeCallback = std::function<void(int width, int height)>;

    explicit Graphics(const Dependencies& uses);
    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;
    ~Graphics();

    /// Both viewports follow the window's size. A unit of the UI viewport is a pixel; the scale of
    /// the game viewport is left to its user. Throws `host::DisplayError`.
    Viewports createWindow(const std::string& name, int width, int height,
                           ResizeCallback onResized = {});
    void onResize(int width, int height);

    /// Reloads the texture and the shader, or the materials, that share the key of a changed file.
    void onFileChange(std::string_view path);

    // Textures
    void setDefaultTextureFilter(host::TextureFilter minification,
                                 host::TextureFilter magnification) {
        mTextures.setDefaultTextureFilter(minification, magnification);
    }
    std::shared_ptr<SharedTexture> loadTexture(std::string_view path, bool async = false) {
        return mTextures.loadTexture(path, async);
    }
    void reloadTextureData(std::string_view key, bool async = false) {
        mTextures.reloadTextureData(key, async);
    }
    void unloadTexture(std::string_view path) { mTextures.unloadTexture(path); }
    host::Task blockOnAsyncTextureLoad() const { return mTextures.blockOnAsyncTextureLoad(); }
    /// Logs the textures and saves the list as "Dumps/<tag>_<time>.csv" in the document folder.
    void dumpTextures(std::string_view tag) const;

    // Sprite sheets
    void setClipGeometryLoader(SpriteLibrary::ClipGeometryLoader loader) {
        mSprites.setClipGeometryLoader(std::move(loader));
    }
    std::shared_ptr<SpriteSheet> loadSpriteSheet(std::string_view path, bool async = false,
                                                 SheetOptions options = {}) {
        return mSprites.loadSpriteSheet(path, async, options);
    }
    void unloadSpriteSheet(std::string_view path) { mSprites.unloadSpriteSheet(path); }
    std::unique_ptr<Sprite> newSprite(std::string_view frameName, const LayerReference& layer,
                                      const DeckReference& deck = {}, Vec2 location = {}) {
        return mSprites.newSprite(frameName, layer, deck, {location, 0.0});
    }
    std::unique_ptr<Sprite> newSprite3D(std::string_view frameName, const LayerReference& layer,
                                        const DeckReference& deck = {}, Vec3 location = {}) {
        return mSprites.newSprite(frameName, layer, deck, location);
    }

    // Fonts
    std::shared_ptr<SharedFont> loadFont(std::string_view name) { return mFonts.loadFont(name); }
    void unloadFont(std::string_view name) { mFonts.unloadFont(name); }

    // Shaders
    std::shared_ptr<SharedShader> loadShader(std::string_view path) {
        return mShaders.loadShader(path);
    }
    void reloadShaderData(std::string_view key, bool clearCache = false) {
        mShaders.reloadShaderData(key, clearCache);
    }
    void reloadAllShaders() { mShaders.reloadAllShaders(); }
    void unloadShader(std::string_view path) { mShaders.unloadShader(path); }

    // Materials
    std::shared_ptr<LoadedMaterial> loadMaterial(std::string_view path) {
        return mMaterials.loadMaterial(path);
    }
    void reloadMaterial(LoadedMaterial& material, bool clearCache = false) {
        mMaterials.reloadMaterial(material, clearCache);
    }
    void unloadMaterial(const std::shared_ptr<host::Material>& material) {
        mMaterials.unloadMaterial(material.get());
    }

    const TextureLibrary& textureLibrary() const { return mTextures; }
    const SpriteLibrary& spriteLibrary() const { return mSprites; }
    const FontLibrary& fontLibrary() const { return mFonts; }
    const ShaderLibrary& shaderLibrary() const { return mShaders; }
    const MaterialLibrary& materialLibrary() const { return mMaterials; }

    host::Viewport gameViewport;
    host::Viewport uiViewport;

private:
    void sizeViewports(int width, int height);

    Dependencies mUses;
    TextureLibrary mTextures;
    SpriteLibrary mSprites;
    FontLibrary mFonts;
    ShaderLibrary mShaders;
    MaterialLibrary mMaterials;
    ResizeCallback resizeCallback;
    bool mHasWindow = false;
};

}  // namespace lumenfold::CVCommon
