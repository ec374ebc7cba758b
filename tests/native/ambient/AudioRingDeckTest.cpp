/*
 * Renders AudioRingDeck and measures the bars it draws around a ring. The deck refers to the
 * fixture's spectrum, so a test changes that vector and calls Update to turn it into bar lengths.
 * Scale, limit and ring offset take effect without another Update.
 */
#include "native/ambient/AudioRingDeck.h"

#include "native/ambient/DeckTest.h"

namespace lumenfold::test {
namespace {

class AudioRingDeckTest : public DeckTest {
protected:
    AudioRingDeckTest() {
        deck.SetTexture(makeTexture(Picture(2, 2, kWhite)));
        deck.SetDimensions(200.0, 100.0, 40.0);
        prop.setLocation(-100.0, 50.0);
        show(deck);
    }

    /// As short as before the music has been analysed.
    std::vector<double> spectrum = std::vector<double>(8, 0.0);
    native::AudioRingDeck deck{spectrum};
};

TEST_F(AudioRingDeckTest, TheBassStandsOutsideTheRingWhereTheOffsetTurnsIt) {
    spectrum[0] = 0.25;
    deck.Update();
    // The loudest band shows as a narrow pair of bars above and below the centre. With a radius of
    // 40 the ring alone is 80 high, so more than 130 means bars reaching over 25 outward on both
    // sides.
    const Rect upright = screen.render().extentAgainst(kBlack);
    EXPECT_EQ(upright.center(), (Vec2{160.0, 90.0}));
    EXPECT_GT(upright.height(), 130.0);
    EXPECT_LT(upright.width(), 20.0);
    EXPECT_THAT(screen.capture().fromCenter({2.0, -35.0}), IsColor(kBlack));

    // A quarter of a turn lays the pair flat, so the old height becomes the width.
    deck.SetRingOffset(0.25);
    EXPECT_EQ(screen.render().extentAgainst(kBlack).width(), upright.height());
}

TEST_F(AudioRingDeckTest, BarsFollowTheScaleUpToTheLimitAndSinkInSilence) {
    spectrum.assign(64, 0.04);
    deck.Update();
    const double length = deck.barLength(15);
    ASSERT_GT(length, 0.0);

    deck.SetScale(3.0);
    EXPECT_DOUBLE_EQ(deck.barLength(15), length * 3.0);
    // The limit is a length, not a factor: it cuts the tripled bar to twice the original.
    deck.SetMaxScale(length * 2.0);
    EXPECT_EQ(deck.barLength(15), length * 2.0);

    deck.SetScale(1.0);
    spectrum.assign(64, 0.0);
    deck.Update();
    EXPECT_THAT(deck.barLength(15), testing::AllOf(testing::Gt(0.0), testing::Lt(length)));
}

}  // namespace
}  // namespace lumenfold::test
