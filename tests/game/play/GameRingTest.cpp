/*
 * Checks the ring and its clock through the shapes that they draw. A test sets a target or a time,
 * runs the update that belongs to it, and reads the angles, radii, colours and visibility from the
 * shapes. UpdateTimer() and UpdatePreIntro() are followed by Update() before the shapes are read.
 */
#include "game/play/ring/GameRing.h"

#include <gmock/gmock.h>

#include "base/Math.h"
#include "support/play/TestPlay.h"

namespace lumenfold {
namespace {

using test::IsColor;

class GameRingTest : public testing::Test, protected test::TestPlay {
protected:
    // Ring ids start at 1 and shapes at 0, so an id of 0 would index out of range.
    const native::Shape& Ring(int id) const { return ring.RingBatch().shapes()[id - 1]; }
    const native::Shape& Clock() const { return ring.ClockProp().shapes().front(); }
};

TEST_F(GameRingTest, TheClockShowsTheTimeLeftAndTurnsToTheColourOfDanger) {
    struct Case {
        double ratio;
        PatternState state;
        double shown;
        Color color;
    };
    constants.Color1 = test::kBlue;
    // A ratio of 0.99 shows as a full clock, and one below zero as an empty one. At 0.375 the
    // colour is halfway from blue to red.
    const Case cases[] = {
        {0.99, PatternStateStandard, 1.0, test::kBlue},
        {0.375, PatternStateStandard, 0.375, {0.5, 0.0, 0.5}},
        {-0.1, PatternStateStandard, 0.0, test::kRed},
        {1.0, PatternStateFanfare, 1.0, constants.SpecialColor},
        {1.0, PatternStateFail, 1.0, test::kRed},
    };
    for (const Case& expected : cases) {
        ring.UpdateTimer(expected.ratio, expected.state);
        ring.Update();
        EXPECT_NEAR(Clock().arcEnd - Clock().arcStart, Math::twoPi * expected.shown, 1e-9);
        EXPECT_THAT(Clock().color, IsColor(expected.color));
    }
}

TEST_F(GameRingTest, ThePreIntroSettlesTheFlavourRingsAndThenShowsTheRing) {
    ring.InitPreIntro(4.0);
    const auto preIntro = [this] {
        ring.UpdatePreIntro();
        ring.Update();
    };
    play(60, preIntro);
    EXPECT_NEAR(Ring(3).rotation.y, -330.0, 1e-6);
    EXPECT_NEAR(Ring(3).innerRadius, 2.5 * 226.8, 5.0);
    EXPECT_FALSE(Ring(GameRing::mMainRingId).visible);

    // This makes 122 passes, or 4.07 s, just past the four seconds given to InitPreIntro().
    play(62, preIntro);
    EXPECT_EQ(Ring(3).rotation, Vec3{});
    EXPECT_NEAR(Ring(3).outerRadius - Ring(3).innerRadius, 0.008 * 226.8, 1e-9);
    EXPECT_TRUE(Ring(GameRing::mMainRingId).visible);
}

TEST_F(GameRingTest, ATurnEndsExactlyOnItsTargetAndGameOverUndoesItAtOnce) {
    ring.SetDesiredRotation({90.0, -90.0, 0.0}, 180.0);
    // At 180 degrees a second a pass turns 6 degrees, so 14 passes give 84. Two more would give
    // 96, but the turn stops at 90.
    play(14, [this] { ring.UpdateRotation(); });
    EXPECT_NEAR(Clock().rotation.y, -84.0, 1e-9);
    play(2, [this] { ring.UpdateRotation(); });
    EXPECT_EQ(Ring(1).rotation, Vec3(90.0, -90.0, 0.0));
    ring.InitPost();
    EXPECT_EQ(Ring(1).rotation, Vec3{});
}

}  // namespace
}  // namespace lumenfold
