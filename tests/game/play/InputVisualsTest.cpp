/*
 * Checks that the finger trails are replaced when their effect is set again, follow the inputs,
 * and are dropped together when the game is complete.
 */
#include "game/play/InputVisuals.h"

#include <gmock/gmock.h>

#include "support/play/TestPlay.h"

namespace lumenfold {
namespace {

TEST(InputVisualsTest, TheTrailsFollowTheInputsAndGoTogether) {
    constexpr std::string_view kPath = "Effects/Particles/Fingers/BlobDots.particles";
    test::TestPlay game;
    InputVisuals& visuals = game.modules.inputVisuals;
    visuals.SetFingerEffects(kPath);
    // The old handle is kept, since setting even the same path must take the earlier trail off its
    // layer.
    const EffectHandle old = visuals.FingerEffects()[0];
    visuals.SetFingerEffects(kPath);
    EXPECT_EQ(old->sceneLayer(), nullptr);

    game.inputs[1].Touch({30.0, 40.0});
    visuals.SetAltGameMode(true);
    // One trail is ended early, so the two differ when the later calls handle them.
    visuals.FingerEffects()[0]->die();
    game.play();
    visuals.Update(game.inputs);
    EXPECT_EQ(visuals.FingerEffects()[1]->getProp()->location(), Vec3(30.0, 40.0, 10.0));
    visuals.UpdateGameComplete(game.inputs);
    EXPECT_THAT(visuals.FingerEffects(), testing::Each(nullptr));
}

}  // namespace
}  // namespace lumenfold
