/*
 * Puts the game's screens on top of a running play and routes resizes and drawing to them. The
 * constructor first settles the ring, the charges and the bursts with one frame of play, and only
 * then initialises the screens and hooks them in. A test moves time with `playFor` and measures
 * the sound with `loudness`.
 */
#include "support/screens/TestScreens.h"

#include <cmath>

namespace lumenfold::test {

TestScreens::TestScreens()
    : screens({.core = core,
               .graphics = library.graphics,
               .constants = constants,
               .audio = audio.manager,
               .scene = scene,
               .ring = ring,
               .score = score,
               .installEndingLookUpdate = [this] { ++endingLookUpdatesInstalled; },
               .isPlayerSignedIn = [this] { return isPlayerSignedIn; }}) {
    scene.colorManager.BadEffectColor = {1.0, 0.0, 1.0};
    scene.colorManager.SetColor();
    ring.InitTitle();
    charges.Reset();
    for (const EffectHandle& burst : scene.particleSystemManager.activeEffects()) {
        burst->die();
    }
    play();

    screens.ui.Init();
    screens.credits.Init();
    screens.howToPlay.Init();
    screens.hud.Init();
    screens.pauseScreen.Init();

    // The handler set so far is copied in and runs first, so the play below still follows a
    // resize, and does so before the screens.
    onResize = [this, resizePlay = onResize] {
        resizePlay();
        screens.ui.UpdateSize();
        screens.pauseScreen.UpdateSize();
        screens.credits.UpdateSize();
        screens.howToPlay.UpdateSize();
        screens.hud.UpdateSize();
    };
    scene.renderer.SetDrawCallbacks({.game = [this](host::Canvas& canvas) {
        screens.ui.Draw(canvas);
        screens.hud.Draw(canvas);
    }});
}

void TestScreens::playFor(double seconds, const std::function<void()>& pass) {
    // At a step of 0.01, 0.256 seconds make 26 passes.
    play(static_cast<int>(std::lround(seconds / constants.FrameStep)), pass);
}

double TestScreens::loudness() {
    // Changes of volume are smoothed.
    audio.host.run(0.2);
    return peak(audio.host.listen(0.2));
}

}  // namespace lumenfold::test
