/*
 * Owns the screen-sized side of post-processing: the buffer pools, the screen they are shown on,
 * and the update function that the current look installs. Init has to run first, and without
 * UsePostEffects it creates nothing, so later methods test the setting or rScreen. Update drives
 * the glow effects and then the installed function. Reset takes a look away by clearing filters,
 * colours and scene effects back to fixed defaults.
 */
#include "game/looks/Post.h"

#include <fmt/core.h>

#include "base/Log.h"
#include "game/Constants.h"
#include "game/play/InputVisuals.h"
#include "game/scene/Scene.h"
#include "host/core/Profiler.h"
#include "library/assets/Graphics.h"

namespace lumenfold {

// The filters receive this object while it is still being built, so their constructor may keep the
// reference but must not work with it yet.
Post::Post(const Dependencies& uses)
    : filters(*this, uses.scene.renderer, uses.constants), mUses(uses) {}

void Post::Init() {
    if (!mUses.constants.UsePostEffects) {
        return;
    }
    mTextures.rBlackTexture = mUses.graphics.loadTexture("Effects/Textures/Black");
    // Low quality skips only the preloading; the pools are filled either way.
    if (mUses.constants.VisualQuality != VisualQualityLevelLow) {
        Preload();
    }
    FillPools(mUses.device, mUses.graphics, mUses.scene.renderer, ScreenBufferSize());
    rScreen.emplace(mUses.device, mUses.scene.renderer);
}

void Post::OnScreenResize(double width, double height) {
    // A resize that comes before Init finds no screen and is ignored.
    if (mUses.constants.UsePostEffects && rScreen) {
        // The rectangle is centred on the origin: 1920 by 1080 gives -960, -540, 960, 540.
        rScreen->setRect({-width * 0.5, -height * 0.5, width * 0.5, height * 0.5});
        ResizePools({width, height}, ScreenBufferSize());
    }
}

void Post::VisualQualityChange() {
    Reset();
    const Vec2 screenSize = mUses.scene.renderer.GetScreenSize();
    // The size has not changed, but the pools were cleared by the reset and go through the resize
    // again.
    OnScreenResize(screenSize.x, screenSize.y);
}

void Post::Update() {
    if (!mUses.constants.UsePostEffects) {
        return;
    }
    const host::Profiler::Scope scope(mUses.profiler, "Post.Update");
    mUses.scene.hudGlow.Update();
    mUses.scene.glowRing.Update();
    // A copy runs, since the update may install another.
    if (const UpdateCallback update = fnUpdate) {
        update(*this);
    }
}

void Post::Reset() {
    ClearFilters();
    ResetDrawColors();
    ResetDrawFlavor();
    mUses.scene.shapes.ClearShapes();
}

// An update function may call this while it runs, since Update works on a copy and clearing
// fnUpdate does not destroy the one being executed.
void Post::ClearFilters() {
    ClearPools();
    fnUpdate = nullptr;
    mUses.scene.effects.ClearInfiniteDurationEffects();
}

void Post::ResetDrawColors() {
    ColorManager& colors = mUses.scene.colorManager;
    colors.BGColor = {0.2, 0.2, 0.2};
    colors.Color1 = {0.0, 1.0, 0.0};
    colors.Color2 = {0.0, 0.0, 1.0};
    colors.Color3 = {1.0, 1.0, 0.0};
    colors.SpecialColor = {0.95, 0.95, 0.95};
    // Called after all five colours are written, so it works with the complete set.
    colors.SetColor();

    const Stage& stage = mUses.scene.renderer;
    // A solid clear colour would cover whatever lies beneath these two buffers; only the
    // background is cleared to black.
    stage.mGameBuffer->setClearColor(kTransparent);
    stage.mUIBuffer->setClearColor(kTransparent);
    stage.mBackgroundBuffer->setClearColor(kBlack);
}

// Everything optional is switched off and set back to white, so the next look need only turn on
// what it uses and inherits no tint.
void Post::ResetDrawFlavor() {
    Scene& scene = mUses.scene;
    scene.grid.SetColor(kWhite);
    scene.grid.Enable(false);
    scene.chargeField.SetColor(kWhite);
    scene.chargeField.Enable(false);
    scene.wind.Enable(false);
    scene.wind.SetColor(kWhite);
    mUses.inputVisuals.ClearFingerEffects();
    scene.audioBars.Enable(false);
    scene.audioRing.Enable(false);
    scene.glowRing.Enable(false);
    scene.hudGlow.Enable(false);
}

void Post::EnableFullscreenEffects(bool enable) {
    if (rScreen) {
        rScreen->enableFullScreenEffects(enable);
    }
}

void Post::Show(std::string_view logText, const BufferPool& pool, int index) {
    // The index counts from 1: 2 shows the pool's element 1. Zero, a negative number or one past
    // the pool's size changes nothing and logs nothing; the signed size makes the comparison hold
    // for negative values too.
    if (rScreen && index >= 1 && index <= std::ssize(pool.Buffers())) {
        mUses.log.write(fmt::format("{}{}", logText, index));
        rScreen->setInBuffer(pool.Buffers()[static_cast<std::size_t>(index - 1)]);
    }
}

Vec2 Post::ScreenBufferSize() const {
    return {mUses.constants.ScreenBufferWidth, mUses.constants.ScreenBufferHeight};
}

}  // namespace lumenfold
