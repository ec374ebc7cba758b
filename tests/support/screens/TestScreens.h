#pragma once

#include <array>
#include <functional>

#include "game/screens/Screens.h"
#include "support/play/TestPlay.h"
#include "support/screens/Words.h"

namespace lumenfold::test {

/// The screens, initialised, over the real scene and play, in a palette whose colours all differ.
/// They follow resizes, and nothing else shows on the screen. The passes are the test's to make.
struct TestScreens : TestPlay {
    /// `ValidDrawHeight` until the test resizes the screen.
    static constexpr double kHeight = 648.0;

    TestScreens();

    /// Makes as many passes as fill that time, to the nearest one.
    void playFor(double seconds, const std::function<void()>& pass = {});
    /// The loudest sample of the next fifth of a second.
    double loudness();

    std::array<GameButton, kNumGameButtons> buttons;
    bool isPlayerSignedIn = false;
    int endingLookUpdatesInstalled = 0;
    Screens screens;
};

}  // namespace lumenfold::test
