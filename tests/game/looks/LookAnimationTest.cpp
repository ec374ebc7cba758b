/*
 * Steps the looks pass by pass and compares the shapes, the wind, the grid and the audio ring with
 * formulas worked out in the tests. show installs a look in one of its phases, and step sets the
 * heartbeat and the music's rise before it runs one pass. Some looks react to the change since the
 * pass before, and some keep clocks across phases, so the number and order of the steps are part
 * of what is expected. Radii are compared in units of the game's ring.
 */
#include <cmath>

#include <gmock/gmock.h>

#include "base/Math.h"
#include "support/looks/TestLooks.h"

namespace lumenfold::test {
namespace {

using enum LookPhase;

constexpr double kTolerance = 1e-9;

struct LookAnimationTest : testing::Test, TestLooks {
    /// One pass at a point of the beat and of the music's rise.
    void step(double heartbeat, double intensity = 0.0) {
        // The heartbeat and the intensity must be in place before the pass that reads them. The
        // heartbeat then stays until the next step.
        constants.Heartbeat = heartbeat;
        score.Update(intensity);
        animate();
    }

    /// The batch in a slot of the pool; a look fills the slots in the order in which it makes them.
    std::span<const native::Shape> shapes(std::size_t slot = 0) const {
        return scene.shapes.Shapes()[slot].Prop().shapes();
    }

    void expectRadii(const native::Shape& shape, double inner, double outer) const {
        EXPECT_NEAR(shape.innerRadius / constants.GameRingRadius, inner, kTolerance);
        EXPECT_NEAR(shape.outerRadius / constants.GameRingRadius, outer, kTolerance);
    }

    // The wind blows out of a box, and its lower corner stands for the source. Level4 checks that
    // the two corners coincide, which makes the box a point.
    Vec3 windSource() const { return wind.box().min; }

    const native::WindDeck& wind = scene.wind.Deck();
};

TEST_F(LookAnimationTest, Level1SwellsItsGridWithTheMusicFromSilence) {
    constants.AudioSpectrumAverage = 0.05;
    show("level1");
    // Eighty passes bring the points up to their width of 6. Showing the look again starts the
    // swelling over, so the next pass gives 2.5 even with the music at its height.
    animate(80);
    EXPECT_NEAR(scene.grid.Deck().pointWidth(), 6.0, 1e-6);

    show("level1");
    step(0.0, 1.0);
    EXPECT_NEAR(scene.grid.Deck().pointWidth(), 2.5, kTolerance);
    EXPECT_THAT(scene.grid.Deck().color(), IsColor({0.03, 0.03, 0.07}, kTolerance));
}

TEST_F(LookAnimationTest, Level2KeepsItsFieldOnceTheMusicHasRisen) {
    show("level2");
    step(0.0, 0.5);
    // A rise of 0.5 is not yet enough and 0.6 is. The pass at 0 that follows shows that the field
    // is latched and does not follow the music back down.
    EXPECT_FALSE(scene.chargeField.IsEnabled());
    step(0.0, 0.6);
    step(0.0, 0.0);
    EXPECT_TRUE(scene.chargeField.IsEnabled());
}

TEST_F(LookAnimationTest, Level4TurnsItsSpectrumByAClockThatOutlastsThePhase) {
    show("level4");
    animate(9);
    show("intro");
    animate(5);
    show("level4", Build);
    const Vec3 before = windSource();
    step(0.5, 0.8);
    // Nine passes before the interlude and one after it make ten. The five passes of the intro
    // neither advance the clock nor reset it.
    EXPECT_NEAR(scene.audioRing.Deck().ringOffset(), 10.0 * constants.FrameStep, kTolerance);
    EXPECT_NEAR(scene.audioRing.Deck().scale(), 1.05, kTolerance);
    EXPECT_NE(windSource(), before);
    EXPECT_EQ(wind.box().max, windSource());
    EXPECT_NEAR(std::hypot(windSource().x, windSource().y), 350.0, kTolerance);
}

TEST_F(LookAnimationTest, Level5BlowsFromOppositeSidesInTurn) {
    show("level5", Build);
    for (int pass = 1; pass <= 4; ++pass) {
        animate();
        // The source changes sides with every pass while its angle goes on turning by two radians
        // per second, so the sign and the angle are checked apart.
        const double side = pass % 2 == 1 ? 350.0 : -350.0;
        EXPECT_NEAR(windSource().x, side * std::cos(2.0 * pass * constants.FrameStep), kTolerance);
        EXPECT_NEAR(windSource().y, side * std::sin(2.0 * pass * constants.FrameStep), kTolerance);
    }
}

TEST_F(LookAnimationTest, Level6StreamsDiamondsToTheCentreLineAndStartsThemAgain) {
    const double halfWidth = constants.ValidDrawHalfWidth;
    show("level6");
    ASSERT_EQ(shapes().size(), 20U);
    int restarts = 0;
    for (int pass = 0; pass < 200; ++pass) {
        // A copy, because the pass changes the shapes in place and the old positions are needed
        // for the forecast.
        const std::vector<native::Shape> before(shapes().begin(), shapes().end());
        step(0.0);
        for (std::size_t i = 0; i < before.size(); ++i) {
            // The first ten diamonds come from the right and the other ten mirror them.
            // Multiplying by the side turns both into a distance from the centre line.
            const double side = i < 10 ? 1.0 : -1.0;
            // Later diamonds are faster: on top of the common speed, the first moves 0.2 in a pass
            // and the twentieth 4.0. This pulls them apart on their way.
            double distance = side * before[i].position.x - 100.0 * constants.FrameStep -
                              0.2 * static_cast<double>(i + 1);
            if (distance < 0.0) {
                distance = 1.2 * halfWidth;
                ++restarts;
            }
            ASSERT_NEAR(shapes()[i].position.x, side * distance, kTolerance);
            ASSERT_LE(std::abs(shapes()[i].position.y), 0.3 * constants.ValidDrawHalfHeight);
            // Diamonds have their full size in the outer part and shrink toward the line. At a
            // quarter of the half width the outer radius is 0.075 and the inner one 0.05625, and
            // at the line both are zero.
            const double outer = 0.15 * std::min(2.0 * distance / halfWidth, 1.0);
            expectRadii(shapes()[i], 0.75 * outer, outer);
        }
    }
    EXPECT_GE(restarts, 20);

    show("level6", Build);
    step(0.0, 1.0);
    // The 200 passes of the first phase count on into this one, so the angle belongs to the 201st
    // pass and does not jump when the phase changes.
    EXPECT_NEAR(shapes()[0].rotation.z, -201.0 * constants.FrameStep * 85.0, 1e-6);
    EXPECT_NEAR(shapes()[19].rotation.z, 201.0 * constants.FrameStep * 180.0, 1e-6);
}

TEST_F(LookAnimationTest, Level6SendsItsRingOutOnlyWhileTheHeartbeatFalls) {
    show("level6", Bonus);
    step(1.0);
    // Equal radii give the ring no width, and ten ring radii put it far out, so it does not show.
    expectRadii(shapes()[0], 10.0, 10.0);
    const double edge = windSource().y;
    step(0.5);
    expectRadii(shapes()[0], 2.0, 2.1);
    EXPECT_EQ(windSource().y, -edge);
    // The same heartbeat twice is no fall, so the ring is hidden again.
    step(0.5);
    expectRadii(shapes()[0], 10.0, 10.0);
}

TEST_F(LookAnimationTest, Level7OrbitsOnlyAfterItsStartAndPumpsItsArcs) {
    show("level7", Build);
    // The inner radius stays put and the outer one pumps: no width in silence, half a ring radius
    // at 0.5 and only a tenth at 0.9.
    for (const auto& [intensity, outer] : {std::pair{0.0, 1.02}, {0.5, 1.52}, {0.9, 1.12}}) {
        step(0.0, intensity);
        expectRadii(shapes(7)[0], 1.02, outer);
    }
    // The build phase was shown without the start phase before it, and the field has not left the
    // origin. After the start, a single pass is enough to move it.
    EXPECT_EQ(scene.chargeField.Prop().location(), Vec3{});

    show("level7");
    show("level7", Bonus);
    step(1.0);
    expectRadii(shapes(7)[0], 1.02, 1.9);
    EXPECT_NEAR(shapes(7)[0].arcEnd, 17.5 * Math::pi / 8.0 - 0.15, kTolerance);
    EXPECT_NEAR(scene.chargeField.Prop().location().y,
                0.02 * constants.ValidDrawWidth * std::sin(4.0 * constants.FrameStep), kTolerance);
}

TEST_F(LookAnimationTest, Level8ClosesItsFanInOnTheRing) {
    show("level8", Build);
    step(0.0, 0.0);
    expectRadii(shapes()[0], 6.0, 6.07);
    step(0.0, 1.0);
    expectRadii(shapes()[0], 1.5, 1.57);
    // The fifteenth segment lies 1.96 beyond the first, which fits a spacing of 0.14, twice the
    // thickness of a segment.
    expectRadii(shapes()[14], 3.46, 3.53);
    EXPECT_EQ(scene.grid.Deck().color(), kBlack);
}

TEST_F(LookAnimationTest, Level8ShowsDiamondsBesideTheRingWhileTheHeartbeatFalls) {
    show("level8", Bonus);
    for (int beat = 0; beat < 20; ++beat) {
        step(1.0);
        // Positions are copied while the diamonds are hidden, since the next pass moves them. In
        // that pass the heartbeat falls, so they appear and drift outward by the share of one
        // frame step.
        const std::vector<native::Shape> hidden(shapes(1).begin(), shapes(1).end());
        step(0.0);
        for (std::size_t i = 0; i < hidden.size(); ++i) {
            expectRadii(hidden[i], 0.0, 0.0);
            EXPECT_GE(std::abs(hidden[i].position.x), constants.GameRingRadius);
            expectRadii(shapes(1)[i], 0.05, 0.1);
            EXPECT_NEAR(shapes(1)[i].position.x, hidden[i].position.x * (1.0 + constants.FrameStep),
                        kTolerance);
        }
    }
    EXPECT_NEAR(shapes(0)[0].rotation.z, -20.0 * 200.0 * constants.FrameStep, kTolerance);
}

TEST_F(LookAnimationTest, Level9StartsItsWaveAnewInEachPhase) {
    constants.AudioSpectrumAverage = 0.05;
    show("level9", Build);
    animate(10);
    show("level9", Build);
    step(0.0, 1.0);
    // The phase holds one pass only. Had the second show kept the clock, the ten passes before it
    // would count as well and the term would be 66 frame steps instead of 6.
    const double length = 0.5 * std::sin(0.5 * 3.0 + 6.0 * constants.FrameStep) + 0.5;
    expectRadii(shapes()[2], 1.02, 1.02 * (1.1 + 0.6 * length - 5.0 * 0.015));
    EXPECT_THAT(shapes()[2].color, IsColor({0.0, 0.5 + 0.3 * length, 0.6 * length}, kTolerance));

    show("level9", Bonus);
    step(1.0);
    for (const native::Shape& segment : shapes()) {
        expectRadii(segment, 1.02, 1.02 * 1.1);
    }
}

TEST_F(LookAnimationTest, Level10LetsItsWindDieDownThroughTheEnding) {
    show("level10", Build);
    step(0.0, 0.5);
    EXPECT_DOUBLE_EQ(wind.frequency(), 55.0);

    // The ending replaces the update of the look. In silence the wind drops from 55 to nothing,
    // yet its source goes on moving.
    looks.InstallEndingUpdate();
    const Vec3 before = windSource();
    step(0.0, 0.0);
    EXPECT_EQ(wind.frequency(), 0.0);
    EXPECT_NE(windSource(), before);
}

}  // namespace
}  // namespace lumenfold::test
