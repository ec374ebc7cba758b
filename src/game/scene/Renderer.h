#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "game/scene/Stage.h"
#include "host/core/Task.h"
#include "host/render/CallbackDeck.h"
#include "host/render/Prop.h"

namespace lumenfold {

struct Constants;

/// Opens the window, sets up the stage and keeps it at the screen's size, and calls whatever is
/// drawn by hand. A module that only places props needs no more of it than the `Stage`.
class Renderer : public Stage {
public:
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

    /// Opens the window. Throws `host::DisplayError`.
    void PreInit();
    /// `onResize` is called after each rescale that a resize of the window has caused.
    void Init(ResizeCallback onResize);
    void SetDrawCallbacks(DrawCallbacks callbacks) { mDrawCallbacks = std::move(callbacks); }

    /// Works out the drawing area in `Constants` and sizes the stage, but none of the modules.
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
    DrawCallbacks mDrawCallbacks;
};

}  // namespace lumenfold
