#include "game/scene/Glow.h"

#include <cmath>

#include <gmock/gmock.h>

#include "support/scene/TestScene.h"

namespace lumenfold::test {
namespace {

class GlowTest : public testing::Test {
protected:
    void update(int passes) {
        game.play(passes, [&] {
            hud.Update();
            ring.Update();
        });
    }

    TestScene game;
    GlowRing& ring = game.scene.glowRing;
    HUDGlow& hud = game.scene.hudGlow;
};

TEST_F(GlowTest, TheHaloSinksToBlackWhileOffAndFadesUpToTheNextColour) {
    ring.Enable(false);
    update(100);
    EXPECT_NEAR(ring.CurrentColor().g, std::pow(0.97, 100), 1e-9);
    EXPECT_EQ(game.screen.drawFrame().triangles, 0);

    ring.Enable();
    ring.SetColor(kRed.withAlpha(0.0));
    update(200);

    game.constants.BGColor = kBlue;
    const Picture picture = game.screen.render();
    const Color onRing = picture.fromCenter({0.0, -game.constants.GameRingRadius - 5.0});
    EXPECT_GT(onRing.r, 0.2);
    EXPECT_EQ(onRing.b, 1.0);
    EXPECT_EQ(ring.CurrentColor().a, 1.0);
    EXPECT_EQ(picture.extentAgainst(kBlue).center(), (Vec2{640.0, 360.0}));
    EXPECT_LE(picture.extentAgainst(kBlue).width(), 630.0);
}

TEST_F(GlowTest, TheScoreGlowsMirrorEachOtherAndFollowTheScoresVisibility) {
    hud.SetColor(kGreen);
    update(200);
    hud.SetScoreVisible();
    EXPECT_EQ(game.screen.drawFrame().triangles, 0);

    hud.Enable();
    const Picture picture = game.screen.render();
    EXPECT_GT(picture.fromCenter({-600.5, 0.0}).g, 0.1);
    EXPECT_THAT(picture.fromCenter({600.5, 0.0}), IsColor(picture.fromCenter({-600.5, 0.0})));
    EXPECT_THAT(picture.fromCenter({}), IsColor(kBlack));

    hud.SetScoreVisible(false);
    EXPECT_EQ(game.screen.drawFrame().triangles, 0);
}

TEST_F(GlowTest, ThePulseWidensTheScoreGlowsAndResumesWhereItStopped) {
    const host::Prop& right = hud.Sprites()[1];
    game.constants.AudioSpectrumAverage = 0.05;
    hud.Enable();
    hud.EnableBumpin(true, 2.0);
    update(1);
    EXPECT_NEAR(right.scale().x, -(0.9 * 0.85 + 0.91 * 2.0), 1e-9);

    hud.Enable(false);
    hud.Enable();
    update(1);
    EXPECT_DOUBLE_EQ(right.scale().x, -0.9);

    hud.EnableBumpin();
    update(1);
    EXPECT_NEAR(right.scale().x, -(0.9 * 0.85 + 0.847), 1e-9);
}

}  // namespace
}  // namespace lumenfold::test
