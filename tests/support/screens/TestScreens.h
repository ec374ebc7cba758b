#pragma once

#include <array>
#include <functional>

#include "game/play/Play.h"
#include "game/play/PlayAchievements.h"
#include "game/screens/Screens.h"
#include "host/input/InputDevices.h"
#include "native/bridge/CVZel.h"
#include "support/audio/TestAudio.h"
#include "support/scene/TestScene.h"
#include "support/screens/Words.h"

namespace lumenfold::test {

/// The screens, initialised, over the real scene and play, in a palette whose colours all differ.
/// They follow resizes and draw their lines; the passes are the test's to make.
struct TestScreens : TestScene {
    struct NoAchievements final : PlayAchievements {
        void updateAchievement(std::string_view /*key*/, double /*amount*/) override {}
    };

    /// `ValidDrawHeight` until the test resizes the screen.
    static constexpr double kHeight = 648.0;

    TestScreens();

    /// Makes as many passes as fill that time, to the nearest one.
    void playFor(double seconds, const std::function<void()>& pass = {});
    /// The loudest sample of the next fifth of a second.
    double loudness();

    TestAudio audio{constants};
    host::InputDevices devices;
    native::CVZel zel{devices};
    NoAchievements achievements;
    std::array<GameInput, 2> inputs;
    std::array<GameButton, kNumGameButtons> buttons;
    bool isPlayerSignedIn = false;
    int endingLookUpdatesInstalled = 0;
    Screens screens;
    Play game;
};

}  // namespace lumenfold::test
