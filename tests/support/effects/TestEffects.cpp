/*
 * Shows one mirrored layer through the effects' camera, then moves clock, core and effects on by
 * the same step, once for each drawn frame.
 */
#include "support/effects/TestEffects.h"

namespace lumenfold::test {

TestEffects::TestEffects(const std::string& root) : TestLibrary({.root = root}) {
    screen.showMirrored(layer);
    screen.device.setClearColor(kBlack);
    layer.sortMode = host::Layer::SortMode::ZAscending;
    runtime.setCamera(&screen.camera);
    constants.GameRingRadius = ParticleSystemManager::kAuthoredRingRadius;
    effects.Init(layer);
    effects.SetEffectLayerToGameLayer();
}

void TestEffects::play(int frames) {
    for (int i = 0; i < frames; ++i) {
        clock.waitUntil(clock.now() + kStep);
        core.update(kStep);
        runtime.update(kStep);
        screen.drawFrame();
        // Runs after the drawing, so what is reaped here could still be seen.
        manager.update();
    }
}

}  // namespace lumenfold::test
