/*
 * Brings up the whole scene on an offscreen display and steps it frame by frame. The constructor
 * sets the constants first, then initialises the renderer and the modules, turns the layers to the
 * screen, waits for background loads and fits the sizes. From then on `play` advances time, and a
 * resize comes back through the renderer's callback to `updateSizes`.
 */
#include "support/scene/TestScene.h"

namespace lumenfold::test {
namespace {

/// In heights of the drawing area, as the game's ring has it.
constexpr double kRingRadius = 0.35;

}  // namespace

TestScene::TestScene(const Settings& settings)
    : TestCore({.root = distFolder(), .osBrand = settings.osBrand, .seed = settings.seed}),
      screen(core, settings.size),
      scene({.core = core,
             .device = screen.device,
             .graphics = library.graphics,
             .particles = particles,
             .constants = constants,
             .setAdvanceGameScalar = [this](double rate) { advanceGameScalar = rate; }}) {
    constants.Init({.osBrand = settings.osBrand, .isDevBuild = false, .setEngineStep = {}});
    constants.UsePostEffects = settings.usePostEffects;
    scene.renderer.PreInit();
    initModules();
    drawToScreen();
    core.worker.finish();
    updateSizes();
}

void TestScene::play(int frames, const std::function<void()>& pass) {
    // One frame at a time, so that `pass` runs between a frame's tasks and its drawing, and the
    // particles are updated after what it has changed.
    for (int frame = 0; frame < frames; ++frame) {
        runFrames(1);
        if (pass) {
            pass();
        }
        scene.effectsRuntime.update(core.frameLoop.step());
        screen.drawFrame();
    }
}

std::vector<std::string> TestScene::textLines() const {
    std::vector<std::string> texts;
    for (const TextLine& line : scene.textManager.Lines()) {
        if (line.IsEnabled()) {
            texts.emplace_back(line.Letters().Text());
        }
    }
    return texts;
}

void TestScene::initModules() {
    scene.renderer.Init([this](double /*width*/, double /*height*/) { updateSizes(); });
    scene.textManager.Init();
    scene.chargeField.Init();
    scene.grid.Init();
    scene.audioBars.Init();
    scene.audioRing.Init();
    scene.wind.Init();
    scene.hudGlow.Init();
    scene.effects.Init(scene.renderer.mGameLayer);
    scene.shapes.Init();
    scene.font.Init();
    scene.colorManager.Init();
    scene.glowRing.Init();
}

void TestScene::drawToScreen() {
    Stage& stage = scene.renderer;
    for (host::Layer* layer : {&stage.mBackgroundLayer, &stage.mGameLayer, &stage.mUILayer}) {
        layer->frameBuffer = nullptr;
    }
    screen.device.pushRenderPass(*stage.mLetterboxLayer);
}

void TestScene::updateSizes() {
    // Set before the modules measure themselves, so that none of them meets the old radius. A
    // height of 648 gives 0.35 * 648 = 226.8.
    constants.GameRingRadius = kRingRadius * constants.ValidDrawHeight;
    scene.wind.UpdateSize();
    scene.grid.UpdateSize();
    scene.chargeField.UpdateSize();
    scene.glowRing.UpdateSize();
    scene.hudGlow.UpdateSize();
    // Still empty when the constructor calls this; a derived fixture sets it later.
    if (onResize) {
        onResize();
    }
}

}  // namespace lumenfold::test
