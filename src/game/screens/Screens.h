#pragma once

#include <functional>

#include "game/play/PlayScreens.h"
#include "game/screens/hud/HUD.h"
#include "game/screens/pages/Credits.h"
#include "game/screens/pages/HowToPlay.h"
#include "game/screens/pause/PauseScreen.h"
#include "game/screens/ui/UI.h"

namespace lumenfold {

namespace host {
struct Core;
}

struct Scene;

/// Owns the screens that live as long as the game, and answers play's calls on them. It initialises
/// none of them: start-up does, in its own order. Other modules take the members that they need,
/// not the whole.
struct Screens final : PlayScreens {
    /// All of it must outlive the screens. `ring` and `score` are not touched before an `Init`, so
    /// play, which needs the screens in turn, may be constructed after them.
    struct Dependencies {
        host::Core& core;
        CVCommon::Graphics& graphics;
        Constants& constants;
        AudioManager& audio;
        Scene& scene;
        const GameRing& ring;
        Score& score;
        /// See `UI::Dependencies`. Both may be empty.
        std::function<void()> installEndingLookUpdate{};
        std::function<bool()> isPlayerSignedIn{};
    };

    explicit Screens(const Dependencies& uses);

    void ShowPatternPerfect(double duration) override { hud.ShowPatternPerfect(duration); }
    void ShowLostMultiplier(double duration) override { hud.ShowLostMultiplier(duration); }
    void SetClockAlphaDesired(double alpha) override { ui.SetClockAlphaDesired(alpha); }

    UI ui;
    HUD hud;
    PauseScreen pauseScreen;
    Credits credits;
    HowToPlay howToPlay;
};

}  // namespace lumenfold
