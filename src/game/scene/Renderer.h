#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "game/scene/Backdrop.h"
#include "game/scene/Stage.h"
#include "host/core/Task.h"
#include "host/render/CallbackDeck.h"
#include "host/render/Prop.h"

namespace lumenfold {

namespace host {
class Device;
class Font;
class FrameLoop;
}  // namespace host

namespace native {
class CVEffects;
}

namespace CVCommon {
class Graphics;
}

class Log;
class ParticleSystem;
class ParticleSystemManager;
struct Constants;

/// Opens the window, sets up the stage and keeps it at the screen's size, and calls whatever is
/// drawn by hand. A module that only places props needs no more of it than the `Stage`.
class Renderer : public Stage {
public:
    struct Dependencies {
        const Log& log;
        host::FrameLoop& frameLoop;
        host::Device& device;
        CVCommon::Graphics& graphics;
        Constants& constants;
        native::CVEffects& effectsRuntime;
        const ParticleSystem& particleSystem;
        ParticleSystemManager& particleSystemManager;
    };

    /// Takes the screen's new size in pixels.
    using ResizeCallback = std::function<void(double width, double height)>;

    /// What is drawn by hand, in world coordinates. Any of them may be empty.
    struct DrawCallbacks {
        /// The draw list of the current game state, at z = 0 of the game layer.
        std::function<void(host::Canvas&)> game{};
        /// At z = 0 of the UI layer, in the in-game and complete states only.
        std::function<void(host::Canvas&)> score{};
        /// After `game` and the reaping of particle effects.
        std::function<void(host::Canvas&)> debug{};
    };

    explicit Renderer(const Dependencies& uses) : mUses(uses) {}

    /// Opens the window. Throws `host::DisplayError`.
    void PreInit();
    /// `onResize` is called after each rescale that a resize of the window has caused.
    void Init(ResizeCallback onResize);
    void SetDrawCallbacks(DrawCallbacks callbacks) { mDrawCallbacks = std::move(callbacks); }

    /// Works out the drawing area in `Constants` and sizes the stage, but none of the modules. A
    /// width or height of 0 is ignored.
    void ScaleScreen(double width, double height);
    /// Applies the screen-buffer limit and the frame rate of `VisualQuality`.
    void VisualQualityChange();
    /// Loads the common textures and particle descriptions for good, and ends when every texture
    /// has arrived.
    host::Task Preload();

    /// In pixels; (1, 1) before the window is open.
    Vec2 GetScreenSize() const { return {mTrueScreenWidth, mTrueScreenHeight}; }
    Vec2 GetHalfScreenSize() const { return GetScreenSize() * 0.5; }

private:
    /// A prop through which a layer calls the renderer when its turn has come.
    struct DrawHook {
        void Install(host::Layer& layer, std::function<void(host::Canvas&)> callback);

        host::CallbackDeck deck;
        host::Prop prop;
    };

    void CreateCamera();
    void CreateBuffers();
    void CreateSceneLayer(host::Layer& layer, const std::shared_ptr<host::FrameBuffer>& buffer,
                          host::Layer::SortMode sortMode);
    void CreateOverlayLayers();

    void PlaceCamera(double width);
    void SizeWindowViewports();
    void SizeBufferViewports();
    void OnScreenResize(double width, double height);

    void Draw(host::Canvas& canvas) const;
    void DrawBackground();
    void DrawScore(host::Canvas& canvas) const;
    void DrawParticleDebugViews(host::Canvas& canvas);

    Dependencies mUses;
    /// Stands in for the overlay when there are no post effects.
    std::optional<host::Layer> mPlainLetterboxLayer;
    Backdrop mBackgroundColorQuad;
    DrawHook mGameDeck;
    DrawHook mBackgroundDeck;
    DrawHook mScoreDeck;
    DrawHook mParticleDebugDeck;
    /// Loaded at its first use.
    std::shared_ptr<host::Font> mDebugFont;
    DrawCallbacks mDrawCallbacks;
    ResizeCallback onResizeCallback;
    std::vector<std::shared_ptr<host::Texture>> tPreloadedTextures;
};

}  // namespace lumenfold
