#pragma once

#include <optional>

#include "game/flow/GameStateMachine.h"
#include "game/flow/Modules.h"
#include "game/flow/camera/CameraRig.h"
#include "game/flow/camera/MusicFilters.h"
#include "game/flow/input/GameControls.h"
#include "game/flow/input/Input.h"
#include "game/screens/splash/Letterbox.h"
#include "game/screens/splash/TitleScreen.h"
#include "host/core/Scheduler.h"

namespace lumenfold {

namespace host {
struct Core;
}

struct Scene;

/// Runs the game: one pass in every frame, from the controller to the HUD. It owns one object for
/// each concern of the flow and is the face that they show to `Game`.
class GameRules {
public:
    struct Dependencies {
        host::Core& core;
        CVCommon::Graphics& graphics;
        const native::CVZel& zel;
        Scene& scene;
        Modules modules;
    };

    explicit GameRules(const Dependencies& uses);

    /// Starts the update task, whose first pass enters the title state.
    void Init();
    /// The part of start-up that needs every module.
    void PostSystemInit();
    /// The last step of a resize. The size is in pixels.
    void OnScreenResize(double width, double height);
    /// Applies `DesiredVisualQuality` to every module that depends on it.
    void VisualQualityChange();

    /// False, with the record saved, where the press is to close the application.
    bool HandleBack();
    void HandleEsc() { mStates->HandleEsc(); }
    /// The system is taking the screen away: play pauses, and the controller is forgotten.
    void Suspend();

    /// These are there from `PostSystemInit` on.
    GameStateMachine& States() { return mStates.value(); }
    const GameStateMachine& States() const { return mStates.value(); }
    const GameControls& Controls() const { return mControls; }

private:
    host::Task Update();
    void BeginPass();
    void FinishPass();
    void UpdateAmbientLayers();
    void DrawDebugDisplay() const;

    host::Core& mCore;
    CVCommon::Graphics& mGraphics;
    Scene& mScene;
    Modules mGame;

    Input mInput;
    MusicFilters mMusicFilters;
    CameraRig mCamera;
    GameControls mControls;
    std::optional<Letterbox> mLetterbox;
    std::optional<TitleScreen> mTitleScreen;
    std::optional<GameStateMachine> mStates;

    double mLastElapsedTime = 0.0;
    host::TaskHandle mUpdateThread;
};

}  // namespace lumenfold
