/*
 * Builds the looks on top of the play modules and drives both without playing. Initialisation
 * comes before the first change of quality, and resizing reaches play before post-processing.
 */
#include "support/looks/TestLooks.h"

#include <utility>

namespace lumenfold::test {

TestLooks::TestLooks(const Settings& settings)
    : TestPlay(settings),
      looks({.core = core,
             .device = screen.device,
             .graphics = library.graphics,
             .constants = constants,
             .scene = scene,
             .play = modules}) {
    post.Init();
    manager.Init();
    post.VisualQualityChange();
    scene.effects.SetEffectLayerToGameLayer();
    // Keeps a copy of the handler that `TestPlay` has set and calls it first, so both layers
    // follow a new size.
    onResize = [this, resizePlay = onResize] {
        resizePlay();
        const Vec2 size = scene.renderer.GetScreenSize();
        post.OnScreenResize(size.x, size.y);
    };
}

void TestLooks::show(std::string_view key, LookPhase phase) {
    // The override holds just while the phase is set up; afterwards the test's own value is back.
    auto before = std::exchange(constants.OverrideVisualStyle, std::string(key));
    switch (phase) {
        case LookPhase::Start:
            manager.SetLevelStateStart();
            break;
        case LookPhase::Build:
            manager.SetLevelStateBuild();
            break;
        case LookPhase::Bonus:
            manager.SetLevelStateBonus();
            break;
    }
    constants.OverrideVisualStyle = std::move(before);
}

void TestLooks::animate(int passes) {
    play(passes, [this] {
        scene.audioRing.Update();
        scene.grid.Update();
        scene.wind.Update();
        post.Update();
    });
}

}  // namespace lumenfold::test
