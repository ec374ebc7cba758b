/*
 * Checks the halo around the ring and the pair of glows beside the scores, by reading their state
 * and by sampling rendered pixels. Both are advanced pass by pass through the fixture, because
 * their colours and widths ease towards a goal instead of jumping. Tests therefore run some
 * hundred passes before they look at a settled colour.
 */
#include "game/scene/Glow.h"

#include <array>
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
    // Each pass while off keeps 97 percent of the colour, so 100 passes leave about 0.048 of a
    // full channel, too dark to be worth a triangle.
    EXPECT_NEAR(ring.CurrentColor().g, std::pow(0.97, 100), 1e-9);
    EXPECT_EQ(game.screen.drawFrame().triangles, 0);

    ring.Enable();
    // The alpha of zero must not stick: the halo still ends up with an alpha of 1.0 below.
    ring.SetColor(kRed.withAlpha(0.0));
    update(200);

    game.constants.BGColor = kBlue;
    const Picture picture = game.screen.render();
    const Color onRing = picture.fromCenter({0.0, -game.constants.GameRingRadius - 5.0});
    EXPECT_GT(onRing.r, 0.2);
    // The glow adds red to the blue behind it. A halo that covered its background would lower the
    // blue.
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

// They are drawn from the colours of vertices, which must give what their picture shows.
TEST_F(GlowTest, TheScoreGlowsShadeAsTheirPictureDoes) {
    hud.SetColor(kWhite);
    hud.Enable();
    hud.EnableBumpin(true, 2.0);
    game.constants.AudioSpectrumAverage = 0.02;
    update(400);
    const Picture drawn = game.screen.render();

    constexpr std::array<Vec2, 4> kWholeFrame{{{0.0, 0.0}, {1.0, 0.0}, {0.0, 1.0}, {1.0, 1.0}}};
    FrameHull pictureDeck;
    pictureDeck.sheet = game.library.graphics.loadSpriteSheet("Images/misc");
    pictureDeck.strip = kWholeFrame;
    std::array<host::Prop, 2> pictures;
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        // Copies index, place, scale and colour from the live glow, so that the two renderings can
        // differ only in how the shading is produced.
        const host::Prop& glow = hud.Sprites()[i];
        pictures[i].setDeck(&pictureDeck);
        pictures[i].setIndex(glow.index());
        pictures[i].setLocation(glow.location());
        pictures[i].setScale(glow.scale());
        pictures[i].setColor(glow.color());
        pictures[i].setBlendMode(host::kBlendAdd);
        game.scene.renderer.mUILayer.insertProp(pictures[i]);
    }
    // Hides the real glows, which leaves the pictures alone in the second rendering.
    hud.SetScoreVisible(false);
    const Picture shown = game.screen.render();

    // Guards the comparison below, which two black frames would also pass.
    ASSERT_GT(shown.fromCenter({-560.0, 0.0}).r, 0.3);
    for (int y = 0; y < shown.height(); y += 7) {
        for (int x = 0; x < shown.width(); x += 3) {
            EXPECT_THAT(drawn.at(x, y), IsColor(shown.at(x, y))) << x << ", " << y;
        }
    }
}

TEST_F(GlowTest, ThePulseWidensTheScoreGlowsAndResumesWhereItStopped) {
    const host::Prop& right = hud.Sprites()[1];
    game.constants.AudioSpectrumAverage = 0.05;
    hud.Enable();
    hud.EnableBumpin(true, 2.0);
    update(1);
    // The base width of 0.9 shrinks to 0.765 and the pulse of 0.91 counts twice, giving 2.585. The
    // sign is negative because the right glow is the left one mirrored.
    EXPECT_NEAR(right.scale().x, -(0.9 * 0.85 + 0.91 * 2.0), 1e-9);

    hud.Enable(false);
    hud.Enable();
    update(1);
    // Switching the glow off also ends the pulse, so enabling it again brings back the plain width
    // of 0.9.
    EXPECT_DOUBLE_EQ(right.scale().x, -0.9);

    hud.EnableBumpin();
    update(1);
    // A pulse begun afresh would stand at 0.91 again. It goes on to 0.847 instead, now counted
    // once, which gives 1.612.
    EXPECT_NEAR(right.scale().x, -(0.9 * 0.85 + 0.847), 1e-9);
}

}  // namespace
}  // namespace lumenfold::test
