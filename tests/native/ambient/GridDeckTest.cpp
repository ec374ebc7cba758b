/*
 * Dents GridDeck, a lattice of points joined by springs, and checks its look at rest and its
 * motion. AddImpression sets the depth at once, and Update then moves the points by the given time
 * step. Brightness in the rendered picture serves as a measure of how disturbed the grid is.
 */
#include "native/ambient/GridDeck.h"

#include <cmath>

#include "native/ambient/DeckTest.h"

namespace lumenfold::test {
namespace {

class GridDeckTest : public DeckTest {
protected:
    /// Of the lattice of 15 by 7.
    static constexpr std::size_t kMiddle = 52;

    GridDeckTest() {
        // The 6.25 is rounded up, giving 7 rows.
        deck.SetDimensions(15.0, 6.25, 20.0);
        deck.SetPointWidth(3.0);
        show(deck);
    }

    native::GridDeck deck;
};

TEST_F(GridDeckTest, ShowsALatticeCentredOnTheOriginThatFadesAtItsRim) {
    deck.SetColor(kGreen);
    const Picture picture = screen.render();

    EXPECT_THAT(picture.fromCenter({-80.0, 0.0}), IsColor(kGreen));
    // The outermost corner, 7 * 20 left and 3 * 20 up, keeps a quarter of the colour.
    EXPECT_THAT(picture.fromCenter({-140.0, 60.0}), IsColor(kGreen.scaled(0.25)));
    EXPECT_THAT(picture.fromCenter({10.0, 10.0}), IsColor(kBlack));
    EXPECT_EQ(picture.extentAgainst(kBlack).center(), (Vec2{160.0, 90.0}));
    // Six gaps of 20 make 120, and the outer points add 3 at either end.
    EXPECT_NEAR(picture.extentAgainst(kBlack).height(), 126.0, 2.0);
}

TEST_F(GridDeckTest, ADentRipplesOutwardAndDiesDownWithAnySprings) {
    // A dim colour leaves room for dents to brighten the picture.
    deck.SetColor({0.1, 0.1, 0.1});
    const Picture atRest = screen.render();
    for (const auto& [stiffness, damping] : {std::pair{0.5, 0.002}, {10.0, 0.002}, {10.0, 0.125}}) {
        SCOPED_TRACE(stiffness);
        deck.SetSpringK(stiffness);
        deck.SetSpringDampen(damping);
        deck.AddImpression({}, 30.0);
        EXPECT_EQ(deck.depthAt(kMiddle), 30.0);
        EXPECT_NEAR(deck.depthAt(kMiddle + 4), 0.0, 1e-6);
        EXPECT_GT(screen.render().average().r, atRest.average().r * 1.5);

        double ripple = 0.0;
        // Thirty seconds let the ripple pass the point 80 units away and die down, so the next
        // pair of settings starts from a calm grid.
        for (int pass = 0; pass < 900; ++pass) {
            deck.Update(kStep);
            ripple = std::max(ripple, std::abs(deck.depthAt(kMiddle + 4)));
        }
        EXPECT_GT(ripple, 0.5);
        EXPECT_NEAR(screen.render().average().r, atRest.average().r, 1e-5);
    }
}

TEST_F(GridDeckTest, NeitherAHeldPressNorALongStepBlowsItUp) {
    deck.SetSpringK(10.0);
    for (int pass = 0; pass < 200; ++pass) {
        deck.AddImpression({}, 30.0);
        deck.Update(pass % 2 == 0 ? kStep : 0.25);
        // Presses must not add up: the depth stays below twice that of a single one, even with
        // steps of a quarter second in between.
        ASSERT_LT(std::abs(deck.depthAt(kMiddle)), 60.0);
    }
}

}  // namespace
}  // namespace lumenfold::test
