#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/Constants.h"
#include "game/scene/Scene.h"
#include "library/assets/Library.h"
#include "library/effects/Particles.h"
#include "support/TestCore.h"
#include "support/render/TestDisplay.h"

namespace lumenfold::test {

/// The game's scene on the shipped content, with every module initialised, without a window. It
/// draws straight to the screen, as the looks have it, and `GameRingRadius` is that of the ring.
struct TestScene : TestCore {
    struct Settings {
        host::PixelSize size{1280, 720};
        bool usePostEffects = true;
        std::string osBrand = "Linux";
        std::uint64_t seed = 1;
    };

    TestScene() : TestScene(Settings{}) {}
    explicit TestScene(const Settings& settings);

    /// Runs frames without rasterising them: the tasks, then `pass`, the particles and the draw
    /// callbacks. The scene's modules are updated only by `pass`.
    void play(int frames = 1, const std::function<void()>& pass = {});

    /// The texts of the lines that `TextManager` shows, in the order of its pool.
    std::vector<std::string> textLines() const;

    /// `screen.render()` gives a picture, and `screen.resize` resizes the window.
    TestDisplay screen;
    CVCommon::Library library{core, screen.device};
    CVCommon::Particles particles{
        {core.log, library.file, library.dataCache, library.graphics, library.debugger}};
    Constants constants;
    /// What `ColorManager` has last asked of the music's clock.
    double advanceGameScalar = 1.0;
    /// Called after a resize, once the scene's own modules have followed it.
    std::function<void()> onResize;
    Scene scene;

private:
    void initModules();
    void drawToScreen();
    void updateSizes();
};

}  // namespace lumenfold::test
