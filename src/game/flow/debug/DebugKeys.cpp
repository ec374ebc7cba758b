/*
 * Maps typed characters to debugging actions. Once the setting allows it, each pass reads four
 * groups in a fixed order: buffers, filter views, looks, and keys that act on the game itself.
 * Views and looks come from tables that pair a character with a call, so a new one needs just a
 * new row, while the other keys are tested by hand. Three counters last from pass to pass and
 * remember where each small buffer pool was left.
 */
#include "game/flow/debug/DebugKeys.h"

#include <array>

#include <fmt/core.h>

#include "base/Log.h"
#include "game/Constants.h"
#include "game/flow/level/LevelStateMachine.h"
#include "game/looks/Looks.h"
#include "game/play/score/Score.h"
#include "game/scene/Scene.h"
#include "host/input/InputDevices.h"

namespace lumenfold {
namespace {

// Holds a plain function pointer, to which a lambda without captures converts. Unlike a member
// pointer, it leaves room for the arguments that some views take.
struct ViewKey {
    char key;
    void (*show)(PostDebug& views);
};

// Case counts: 'g' and 'G' differ in whether edges are drawn. A character that recurs in another
// group sets off both actions, since no match ends the pass.
constexpr auto kViewKeys = std::to_array<ViewKey>({
    {'q', [](PostDebug& views) { views.BasicComp(); }},
    {'w', [](PostDebug& views) { views.ShowGame(); }},
    {'e', [](PostDebug& views) { views.ShowUI(); }},
    {'r', [](PostDebug& views) { views.ShowBackground(); }},
    {'t', [](PostDebug& views) { views.ShowDirectionalBlur(); }},
    {'y', [](PostDebug& views) { views.ShowEdges(); }},
    {'u', [](PostDebug& views) { views.ShowEnergyRipple(); }},
    {'i', [](PostDebug& views) { views.ShowTVNoise(); }},
    {'o', [](PostDebug& views) { views.ShowAccumWithEdges(/*blurFirst=*/true); }},
    {'p', [](PostDebug& views) { views.ShowAccumWithEdges(/*blurFirst=*/false); }},
    {'[', [](PostDebug& views) { views.ShowWideAccumBlur(); }},
    {'a', [](PostDebug& views) { views.ShowAccumFlow(); }},
    {'s', [](PostDebug& views) { views.ShowAccumFlowWithEdges(/*blurFirst=*/true); }},
    {'d', [](PostDebug& views) { views.ShowAccumFlowWithEdges(/*blurFirst=*/false); }},
    {'F', [](PostDebug& views) { views.ShowBlurredRemap(0.0, 0, /*edges=*/true); }},
    {'g', [](PostDebug& views) { views.ShowBlurredRemap(0.3, 1, /*edges=*/false); }},
    {'G', [](PostDebug& views) { views.ShowBlurredRemap(0.3, 1, /*edges=*/true); }},
    {'h', [](PostDebug& views) { views.ShowBlurredRemap(0.0, 2, /*edges=*/false); }},
    {'H', [](PostDebug& views) { views.ShowBlurredRemap(0.0, 2, /*edges=*/true); }},
    {'j', [](PostDebug& views) { views.ShowCrossBlur(); }},
});

struct LookKey {
    char key;
    void (PostManager::*show)();
};

constexpr auto kLookKeys = std::to_array<LookKey>({
    {'v', &PostManager::SetStateLeaderboardShowcase},
    {'b', &PostManager::SetStateGameOver},
    {'n', &PostManager::SetStateIntro},
    {',', &PostManager::SetLevelStateStart},
    {'.', &PostManager::SetLevelStateBuild},
    {'/', &PostManager::SetLevelStateBonus},
});

/// Moves a number that counts from 1 on to the next, and from the last back to 1.
int Step(int& number, int last) {
    // The step comes before the number is returned, so with 1 stored and 4 buffers the presses
    // give 2, 3, 4 and 1. `last` must not be 0, because of the remainder.
    number = number % last + 1;
    return number;
}

}  // namespace

void DebugKeys::PostDebugInput(LevelStateMachine& levels) {
    if (mUses.constants.UsePostEffectDebugInput) {
        ReadBufferKeys();
        ReadViewKeys();
        ReadLookKeys();
        ReadGameKeys(levels);
    }
}

void DebugKeys::ReadBufferKeys() {
    Post& post = mUses.looks.post;
    for (char key = '1'; key <= '7'; ++key) {
        if (Typed(key)) {
            // The digits are consecutive characters, so '3' - '0' is 3.
            post.ShowBuffer(key - '0');
        }
    }
    if (Typed('7')) {
        post.ShowHalfBuffer(Step(mHalfBuffer, kNUM_POST_HALFBUFFERS));
    }
    if (Typed('8')) {
        post.ShowQuarterBuffer(Step(mQuarterBuffer, kNUM_POST_QUARTERBUFFERS));
    }
    if (Typed('9')) {
        post.ShowEighthBuffer(Step(mEighthBuffer, kNUM_POST_EIGHTHBUFFERS));
    }
}

void DebugKeys::ReadViewKeys() const {
    for (const ViewKey& view : kViewKeys) {
        if (Typed(view.key)) {
            view.show(mUses.looks.debugViews);
        }
    }
}

void DebugKeys::ReadLookKeys() const {
    for (const LookKey& look : kLookKeys) {
        if (Typed(look.key)) {
            (mUses.looks.manager.*look.show)();
        }
    }
    Scene& scene = mUses.scene;
    if (Typed('z')) {
        // Flips what the grid itself reports and not a remembered flag, so the key still works
        // after other code has switched the grid.
        scene.grid.Enable(!scene.grid.IsEnabled());
    }
    if (Typed('x')) {
        scene.chargeField.Enable(!scene.chargeField.IsEnabled());
    }
}

void DebugKeys::ReadGameKeys(LevelStateMachine& levels) const {
    Constants& constants = mUses.constants;
    if (Typed('c')) {
        levels.IncrementCurrentLevel();
        // Levels count from 1 to `NumGameLevels`. The wrap comes before the log line, which thus
        // names the level that is really set.
        if (constants.CurrentGameLevel > Constants::NumGameLevels) {
            constants.CurrentGameLevel = 1;
        }
        mUses.log.write(fmt::format("Constants.CurrentGameLevel: {}", constants.CurrentGameLevel));
    }
    if (Typed('K')) {
        mUses.log.write("Killing Game");
        // Only the wish is set here; `GameState` itself is not touched.
        constants.DesiredGameState = GameStatePost;
    }
    if (Typed('V')) {
        mUses.log.write("Forcing Build State");
        mUses.score.ForceBuildState();
    }
}

bool DebugKeys::Typed(char character) const {
    return mUses.keyboard.wasTyped(character);
}

}  // namespace lumenfold
