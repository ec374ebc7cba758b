#pragma once

#include "game/GameStates.h"
#include "game/flow/Modules.h"
#include "game/flow/level/InGameFlow.h"
#include "game/flow/menu/MenuFlow.h"

namespace lumenfold {

class CameraRig;
class GameControls;
class Input;
class TitleScreen;

/// What leaving, entering and being in each game state means, and what the back button does there.
/// Any module asks for a state through `Constants::DesiredGameState`.
class GameStateMachine {
public:
    struct Dependencies {
        const Modules& modules;
        Input& input;
        GameControls& controls;
        CameraRig& camera;
        TitleScreen& titleScreen;
    };

    explicit GameStateMachine(const Dependencies& uses);

    /// Leaves the current state and enters the one asked for. Both steps still see the old state in
    /// `Constants::GameState`.
    void GameStateChange();
    /// One pass of the current state.
    void Update();

    /// False where the press means that the player wants to leave the game.
    bool HandleBack();
    /// Like the back button, but it also moves on from the screens before the menu, goes up in the
    /// menu and ends a pause.
    void HandleEsc();
    /// Prepares the modules as for the pre-intro, with the ring already showing.
    void DebugJumpGameState();

    InGameFlow& InGame() { return mInGame; }
    const MenuFlow& Menu() const { return mMenu; }

private:
    // GameStateChanges.cpp
    void Leave(GameStateId state);
    void LeavePost();
    void LeaveZoomedScreen();
    void Enter(GameStateId state);
    void EnterTitle();
    void EnterPreIntro();
    void EnterComplete();
    void EnterPost();
    void EnterPagedScreen(GameStateId state);
    void HideTitle();
    void Zoom(double share);

    // GameStateUpdates.cpp
    void UpdateGameStateTitle();
    void UpdateGameStatePreIntro();
    void UpdateGameStateIntro();
    void UpdateGameStateComplete();
    void UpdateGameStatePost();
    void UpdateGameStateLeaderboardEntry();
    void UpdateGameStateLeaderboardShowcase();
    void UpdateGameStateCredits();
    void UpdateGameStateHowToPlay();

    bool InterruptPlay();
    bool BackOutOfScreen();

    const Modules& mGame;
    Input& mInput;
    GameControls& mControls;
    CameraRig& mCamera;
    TitleScreen& mTitleScreen;
    MenuFlow mMenu;
    InGameFlow mInGame;
    /// A game has been played since the menu: the showcase then leads to the title reveal.
    bool mResetGameAfterLeaderboards = false;
};

}  // namespace lumenfold
