#pragma once

#include <functional>
#include <optional>

#include "game/looks/filters/CompositeFilters.h"
#include "game/looks/filters/Filters.h"
#include "game/looks/post/PostPools.h"
#include "game/looks/post/PostTextures.h"
#include "game/looks/post/ScreenQuad.h"

namespace lumenfold {

namespace host {
class Profiler;
}
class InputVisuals;
class Log;
struct Constants;
struct Scene;

/// Post-processing: it routes the scene's passes to the screen, keeps the pools of the filter
/// chains, gives each look a clean start, and runs the look's animation.
///
/// In play the scene is drawn straight to the screen. Only showing a buffer switches full-screen
/// effects on. Without `UsePostEffects` the pools stay empty and there is no screen quad.
class Post : public PostPools {
public:
    struct Dependencies {
        const Log& log;
        host::Profiler& profiler;
        host::Device& device;
        CVCommon::Graphics& graphics;
        const Constants& constants;
        Scene& scene;
        InputVisuals& inputVisuals;
    };

    using UpdateCallback = std::function<void(Post&)>;

    explicit Post(const Dependencies& uses);

    void Init();
    void Preload() { mTextures.Preload(mUses.graphics); }
    void OnScreenResize(double width, double height);
    void VisualQualityChange();

    /// Eases the two glows, then runs the look's update.
    void Update();
    /// It may be empty, and may be replaced from within itself.
    void SetUpdateCallback(UpdateCallback update) { fnUpdate = std::move(update); }
    bool HasUpdateCallback() const { return static_cast<bool>(fnUpdate); }

    /// The three below, and the end of all pooled shapes. All else stays as the last look left it:
    /// the full-screen mode, the settings of the decks, the layers of wind, effects and shapes, the
    /// good-hit explosion, the multiplier's colour and the target colour of the score's glows.
    void Reset();
    /// Takes every chain apart, and ends the look's update and its decorations.
    void ClearFilters();
    void ResetDrawColors();
    /// Switches the ambient layers, the finger effects and the glows off.
    void ResetDrawFlavor();

    void EnableFullscreenEffects(bool enable = true);

    /// Each shows a buffer of its pool, counted from 1; a number outside the pool is ignored.
    void ShowBuffer(int index) { Show("show buffer: ", tBuffers, index); }
    void ShowHalfBuffer(int index) { Show("show half buffer: ", tHalfBuffers, index); }
    void ShowQuarterBuffer(int index) { Show("show quarter buffer: ", tQuarterBuffers, index); }
    void ShowEighthBuffer(int index) { Show("show eighth buffer: ", tEighthBuffers, index); }

    const PostTextures& Textures() const { return mTextures; }

    /// Absent before `Init`, and without `UsePostEffects`.
    std::optional<ScreenQuad> rScreen;

    /// The filter library, which builds chains from the pools.
    Filters filters;
    CompositeFilters composites{*this, mTextures};

private:
    void Show(std::string_view logText, const BufferPool& pool, int index);
    Vec2 ScreenBufferSize() const;

    Dependencies mUses;
    PostTextures mTextures;
    UpdateCallback fnUpdate;
};

}  // namespace lumenfold
