/*
 * Lets WindDeck release points from a source and follows them by position, age and picture. Update
 * both releases new points at the set frequency and moves the existing ones, so the tests count
 * passes of a thirtieth of a second.
 */
#include "native/ambient/WindDeck.h"

#include "base/Math.h"
#include "native/ambient/DeckTest.h"

namespace lumenfold::test {
namespace {

class WindDeckTest : public DeckTest {
protected:
    WindDeckTest() {
        deck.SetNumPoints(100);
        deck.SetDirection(0.0, 0.0, 1000.0, 400.0, 0.2);
        show(deck);
    }

    void blow(int passes) {
        for (int pass = 0; pass < passes; ++pass) {
            deck.Update(kStep);
        }
    }

    native::WindDeck deck;
};

TEST_F(WindDeckTest, ReleasesPointsAtItsFrequencyIntoACone) {
    const Vec3 source{50.0, -20.0, -200.0};
    // Equal corners shrink the source to one point, so each way is measured from where the point
    // really started.
    deck.SetDimensions(source, source);
    // One second releases 20.5 points; the half keeps rounding from deciding between two whole
    // numbers.
    deck.SetFrequency(20.5);

    blow(30);

    ASSERT_EQ(deck.points().size(), 20U);
    for (const auto& point : deck.points()) {
        const Vec3 way = point.position - source;
        EXPECT_GT(way.z, 0.0);
        EXPECT_LT(Math::length(way.xy()), way.z * 0.21);
        EXPECT_NEAR(Math::length3d(point.velocity), 400.0, 100.0);
    }
    deck.SetFrequency(0.0);
    blow(60);
    EXPECT_TRUE(deck.points().empty());
}

TEST_F(WindDeckTest, BlowsEvenlyWhenAskedForMorePointsThanItHas) {
    deck.SetFrequency(300.0);
    blow(60);
    for (int pass = 0; pass < 90; ++pass) {
        blow(1);
        ASSERT_LE(deck.points().size(), 100U);
        // The newest point may be at most one step old. Releasing at full rate until the 100
        // points run out would leave pauses with older ones.
        ASSERT_LT(deck.points().back().age, 0.05) << pass;
    }
}

TEST_F(WindDeckTest, PointsFlyOutwardAndNeverSwellInFrontOfTheCamera) {
    deck.SetColor(kGreen);
    deck.SetFrequency(30.0);
    deck.SetDirection(0.0, 0.0, 1000.0, 400.0, 0.0);
    deck.SetDimensions({60.0, 0.0, -100.0}, {60.0, 0.0, -100.0});
    deck.SetPointWidth(10.0);
    blow(60);

    const Picture picture = screen.render();
    const Rect extent = picture.extentAgainst(kBlack);
    EXPECT_GT(picture.count(kGreen, 0.2), 100);
    // Perspective carries points flying toward the camera away from the centre, from about 60 to
    // beyond 120, yet their drawn height stays near the width of 10.
    EXPECT_GT(extent.x0, 160.0 + 30.0);
    EXPECT_GT(extent.x1, 160.0 + 120.0);
    EXPECT_LE(extent.height(), 12.0);

    deck.SetPointWidth(0.0);
    EXPECT_EQ(screen.drawFrame().triangles, 0);
}

}  // namespace
}  // namespace lumenfold::test
