/*
 * Presses impressions into ChargeFieldDeck, a lattice whose points grow with their charge, and
 * reads charges by index or from the rendered picture. A charge decays with the scheduler's time,
 * so the tests let the host run and make no update call on the deck.
 */
#include "native/ambient/ChargeFieldDeck.h"

#include <cmath>

#include "native/ambient/DeckTest.h"

namespace lumenfold::test {
namespace {

class ChargeFieldDeckTest : public DeckTest {
protected:
    /// Of the lattice of 15 by 7.
    static constexpr std::size_t kMiddle = 52;

    ChargeFieldDeckTest() {
        deck.SetDimensions(15.0, 7.0, 1, 20.0);
        deck.SetPointWidth(0.0, 4.0);
        deck.SetRestoreScalar(3.0);
        show(deck);
    }

    native::ChargeFieldDeck deck{host.core.scheduler};
};

TEST_F(ChargeFieldDeckTest, PointsSwellNearAnImpressionAndRecoverWithoutBeingStepped) {
    EXPECT_EQ(screen.render().countOtherThan(kBlack), 0);

    deck.AddImpression({60.0, 0.0, 0.0}, 30.0);
    const Picture pressed = screen.render();
    EXPECT_THAT(pressed.fromCenter({60.0, 0.0}), IsColor(kWhite));
    EXPECT_GT(pressed.extentAgainst(kBlack).x0, 160.0 + 20.0);

    host.runFor(1.0);
    // With a restore scalar of 3 the charge is exp(-3), about 0.05, after one second. After three
    // it is exp(-9), about 0.0001, too little to show.
    EXPECT_NEAR(deck.chargeAt(kMiddle + 3), std::exp(-3.0), 1e-6);
    host.runFor(2.0);
    EXPECT_EQ(screen.render().countOtherThan(kBlack), 0);
}

TEST_F(ChargeFieldDeckTest, TheActivatedDistanceExtendsAnImpressionsReach) {
    deck.AddImpression({}, 30.0);
    EXPECT_EQ(deck.chargeAt(kMiddle + 4), 0.0);

    // The reach becomes 30 + 60 = 90, which takes in the point at 80 but not the one at 100. It
    // applies to impressions added from now on.
    deck.SetActivatedDistance(60.0);
    deck.AddImpression({}, 30.0);
    EXPECT_GT(deck.chargeAt(kMiddle + 4), 0.0);
    EXPECT_EQ(deck.chargeAt(kMiddle + 5), 0.0);
}

TEST_F(ChargeFieldDeckTest, ANewImpressionDoesNotReviveAnOldOne) {
    deck.AddImpression({}, 30.0);
    host.runFor(1.0);

    deck.AddImpression({120.0, 0.0, 0.0}, 30.0);

    EXPECT_NEAR(deck.chargeAt(kMiddle), std::exp(-3.0), 1e-6);
    EXPECT_EQ(deck.chargeAt(kMiddle + 6), 1.0);
}

}  // namespace
}  // namespace lumenfold::test
