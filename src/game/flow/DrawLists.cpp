/*
 * Chooses by the current game state which modules draw themselves by hand, and in what order.
 * `DrawGameState` is the one entry point; it hands the modules and the canvas to a small function
 * per state, and states with the same picture share a function through an alias. Nothing is stored
 * here, so each call depends only on `GameState` and on what the modules hold.
 */
#include "game/flow/DrawLists.h"

#include "game/Constants.h"
#include "game/play/charges/ChargeManager.h"
#include "game/play/patterns/PatternManager.h"
#include "game/screens/hud/HUD.h"
#include "game/screens/ui/UI.h"

namespace lumenfold {
namespace {

void DrawGameStateIntro(const Modules& game, host::Canvas& canvas) {
    game.charges.DrawBeamDisabled(canvas);
    game.charges.DrawExtra(canvas);
    game.hud.Draw(canvas);
}

void DrawGameStateMenu(const Modules& game, host::Canvas& canvas) {
    game.charges.DrawBeamDisabled(canvas);
    game.charges.DrawExtra(canvas);
    game.ui.Draw(canvas);
    game.hud.Draw(canvas);
}

// The slices go before the charges and the beam, and the other patterns after them; the order of
// the calls is the order of drawing.
void DrawPlayField(const Modules& game, host::Canvas& canvas) {
    game.patterns.DrawSlices(canvas);
    game.charges.DrawExtra(canvas);
    game.charges.DrawBeam(canvas);
    game.patterns.Draw(canvas);
}

void DrawGameStateInGame(const Modules& game, host::Canvas& canvas) {
    DrawPlayField(game, canvas);
    game.ui.Draw(canvas);
    game.hud.Draw(canvas);
}

void DrawPagedScreen(const Modules& game, host::Canvas& canvas) {
    game.charges.DrawBeamDisabled(canvas);
}

// The states that draw the same as another.
constexpr auto DrawGameStateComplete = DrawGameStateInGame;
// Game over keeps the play field but leaves out the UI and the HUD that `DrawGameStateInGame`
// adds.
constexpr auto DrawGameStatePost = DrawPlayField;
constexpr auto DrawGameStateLeaderboardShowcase = DrawPagedScreen;
constexpr auto DrawGameStateCredits = DrawPagedScreen;
constexpr auto DrawGameStateHowToPlay = DrawPagedScreen;

}  // namespace

void DrawGameState(const Modules& game, host::Canvas& canvas) {
    // Before the first state change `GameState` is empty and counts as the title, which draws
    // nothing here. The switch names every state and has no default, so a compiler can warn when a
    // new one is added without a case.
    switch (game.constants.GameState.value_or(GameStateTitle)) {
        case GameStateIntro:
            return DrawGameStateIntro(game, canvas);
        case GameStateMenu:
            return DrawGameStateMenu(game, canvas);
        case GameStateInGame:
            return DrawGameStateInGame(game, canvas);
        case GameStateComplete:
            return DrawGameStateComplete(game, canvas);
        case GameStatePost:
            return DrawGameStatePost(game, canvas);
        case GameStateLeaderboardShowcase:
            return DrawGameStateLeaderboardShowcase(game, canvas);
        case GameStateCredits:
            return DrawGameStateCredits(game, canvas);
        case GameStateHowToPlay:
            return DrawGameStateHowToPlay(game, canvas);
        case GameStateTitle:
        case GameStatePreIntro:
        case GameStateLeaderboardEntry:
        case GameStatePerformanceTest:
            return;
    }
}

}  // namespace lumenfold
