/*
 * Checks the layers of the scene that react to play and music: grid, charge field, wind, audio
 * ring and audio bars. They start disabled and ignore impressions and updates until Enable is
 * called. The tests read the layers' points and props directly, and use drawn pictures where the
 * look itself matters.
 */
#include "game/scene/AmbientLayer.h"

#include <gmock/gmock.h>

#include "base/Math.h"
#include "support/scene/TestScene.h"

namespace lumenfold::test {
namespace {

class AmbientLayerTest : public testing::Test {
protected:
    TestScene game;
    Scene& scene = game.scene;
};

TEST_F(AmbientLayerTest, WhileDisabledTheLayersShowNothingAndTakeNoPart) {
    game.play(3, [&] {
        scene.grid.AddImpression({}, 96.0);
        scene.chargeField.AddImpression({}, 76.8);
        scene.wind.Update();
        scene.audioBars.Update();
    });

    EXPECT_EQ(game.screen.drawFrame().triangles, 0);
    // The impression falls on the origin, which is the grid's middle point: with 33 by 21 points,
    // 693 / 2 gives index 346, that is row 10, column 16.
    EXPECT_EQ(scene.grid.Deck().depthAt(scene.grid.Deck().lattice().size() / 2), 0.0);
    // With 28 by 16 points there is no middle one, so this takes row 8, column 14, right beside
    // the centre.
    EXPECT_EQ(scene.chargeField.Deck().chargeAt(8 * 28 + 14), 0.0);
    EXPECT_TRUE(scene.wind.Deck().points().empty());
    EXPECT_EQ(scene.audioBars.Bars()[0].location(), Vec3{});
}

TEST_F(AmbientLayerTest, TheQualityGivesThePointCountsAndAResizeOnlyTheSpacing) {
    // Both are references into the decks, so the checks below see the lattice as it is after the
    // resize and the change of quality.
    const native::Lattice& grid = scene.grid.Deck().lattice();
    const native::Lattice& field = scene.chargeField.Deck().lattice();
    game.screen.resize({2560, 1080});
    EXPECT_EQ(std::pair(grid.columns, grid.rows), std::pair(33, 21));
    EXPECT_EQ(std::pair(field.columns, field.rows), std::pair(28, 16));
    // The layers span 0.9 of the window: 2560 * 0.9 = 2304 wide. The wind's box holds half of that
    // on each side, 1152, and 1080 * 0.9 / 2 = 486 in height.
    EXPECT_DOUBLE_EQ(grid.spacing, 2304.0 / 28.0);
    EXPECT_DOUBLE_EQ(field.spacing, 2304.0 / 28.0);
    EXPECT_EQ(scene.wind.Deck().box().max, Vec3(1152.0, 486.0, 486.0));

    game.constants.VisualQuality = VisualQualityLevelUltra;
    scene.grid.VisualQualityChange();
    scene.wind.VisualQualityChange();
    EXPECT_EQ(grid.columns, 69);
    EXPECT_EQ(scene.grid.Deck().color(), (Color{-0.05, -0.05, -0.05, 1.0}));
    EXPECT_EQ(scene.wind.Deck().numPoints(), 1000);
}

TEST_F(AmbientLayerTest, AnImpressionOnTheGridIsScaledByItsSpacing) {
    scene.grid.Enable(true);

    scene.grid.AddImpression({}, 96.0);

    EXPECT_NEAR(scene.grid.Deck().depthAt(scene.grid.Deck().lattice().size() / 2), 46.67, 0.01);
}

TEST_F(AmbientLayerTest, TheWindStaysOnTheLayerThatItWasMovedTo) {
    EXPECT_EQ(scene.wind.Prop().layer(), &scene.renderer.mGameLayer);

    scene.wind.SetLayer(scene.renderer.mBackgroundLayer);
    // Neither switching on nor switching off may put the wind back on the game layer it started
    // on.
    scene.wind.Enable(true);
    scene.wind.Enable(false);

    EXPECT_EQ(scene.wind.Prop().layer(), &scene.renderer.mBackgroundLayer);
}

TEST_F(AmbientLayerTest, TheAudioRingSurroundsTheRingAtAnySizeWhileEnabled) {
    // Equal bands keep the ring symmetrical, so the middle of what is drawn can be compared with
    // the middle of the window.
    game.constants.tAudioSpectrum.assign(64, 0.05);
    scene.audioRing.Enable(true);
    game.screen.resize({400, 400});
    scene.audioRing.Update();

    const Picture picture = game.screen.render();
    EXPECT_LT(Math::distance(picture.extentAgainst(kBlack).center(), {200.0, 200.0}), 1.0);
    EXPECT_GT(picture.extentAgainst(kBlack).width(), game.constants.GameRingRadius * 2.0);

    scene.audioRing.Enable(false);
    EXPECT_EQ(game.screen.drawFrame().triangles, 0);
}

TEST_F(AmbientLayerTest, TheAudioBarsMirrorNineBandsAboutTheRingsSides) {
    struct Case {
        int quarter;
        int band;
        double degreesFromTop;
        double length;
    };
    // The ninth band is missing, as it is before the music has been analysed.
    game.constants.tAudioSpectrum = {0.05, 0.2, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
    const int propsBefore = scene.renderer.mGameLayer.propCount();
    scene.audioBars.Enable(true);
    // Enabling twice must not add the props a second time: 257 more are expected, not 514.
    scene.audioBars.Enable(true);
    scene.audioBars.Update();

    EXPECT_EQ(scene.renderer.mGameLayer.propCount(), propsBefore + 257);
    // The band of 0.05 gives 388.8, and 0.2 would give 1555.2 at the same rate, so 1000 shows the
    // upper limit. Band 9 lies past the end of the spectrum and counts as 0.
    for (const Case& each : {Case{1, 1, -90.0, 388.8}, Case{2, 1, -101.25, 388.8},
                             Case{3, 2, 73.125, 1000.0}, Case{4, 9, 135.0, 0.0}}) {
        // Quarters and bands count from 1, with 64 bars to a quarter: quarter 4, band 9 is index
        // 200.
        const host::Prop& bar = scene.audioBars.Bars()[64 * (each.quarter - 1) + each.band - 1];
        const Vec2 onRing = Vec2::polar(Math::toRadians(each.degreesFromTop - 90.0), 226.8);
        EXPECT_LT(Math::distance(bar.worldLocation().xy(), onRing), 0.01) << each.quarter;
        EXPECT_NEAR(bar.scale().y, each.length, 1e-9) << each.quarter;
    }
    EXPECT_NE(game.screen.render().fromCenter({-400.0, -40.0}), kBlack);
    EXPECT_EQ(game.screen.capture().fromCenter({-200.0, -10.0}), kBlack);
}

}  // namespace
}  // namespace lumenfold::test
