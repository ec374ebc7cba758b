/*
 * Leafs through the pages of instructions with a simulated stick and checks their text, pictures,
 * key hints and sounds. The constructor opens the first page, and wait() hands the inputs and
 * buttons to HowToPlay::Update in each pass. A page is built up over time and takes no turn until
 * it is finished, so most tests wait for kBuildTime before they act. Leaving, by button or by
 * resize, has to clear the screen, and a new visit begins at the first page.
 */
#include <set>

#include <gtest/gtest.h>

#include "support/screens/TestScreens.h"

namespace lumenfold::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

struct HowToPlayTest : testing::Test, TestScreens {
    static constexpr double kLetter = kHeight / 30.0;
    /// Enough for the slowest page to be built.
    static constexpr double kBuildTime = 3.0;

    HowToPlayTest() { howToPlay.BeginHowToPlay(); }

    void wait(double seconds) {
        playFor(seconds, [this] { howToPlay.Update(inputs, buttons); });
    }

    /// Pushes the first stick to one side, and lets it spring back past the middle.
    void flick(double side) {
        // The push lasts two passes but must count as one turn, and the slight swing to the other
        // side must not turn the page back.
        for (const double x : {side, side, -0.1 * side}) {
            inputs[0].Touch({x, 0.0});
            wait(constants.FrameStep);
        }
        for (int pass = 0; pass < 2; ++pass) {
            inputs[0].Reset();
            wait(constants.FrameStep);
        }
    }

    void turn(double side) {
        flick(side);
        wait(kBuildTime);
    }

    // Throws if no sprite shows the frame, so a missing picture fails the test at once.
    Vec2 anchorOf(std::string_view frame) { return spritesOf(*this, frame).at(0)->location().xy(); }

    HowToPlay& howToPlay = screens.howToPlay;
};

TEST_F(HowToPlayTest, TheStickTurnsThePagesRoundInBothDirections) {
    wait(kBuildTime);
    EXPECT_THAT(textLines(), ElementsAre("controls", "use", "two.thumbs"));
    // Five turns lead back to the text of the first page, so there are five pages. The single turn
    // back that follows must then land on the last one.
    for (const char* line :
         {"scratches", "multiplier", "sync.pads", "while.paused", "two.thumbs"}) {
        turn(1.0);
        EXPECT_EQ(textLines().back(), line);
    }
    turn(-1.0);
    EXPECT_THAT(wordOf(*this, "tips"), IsWord("tips", kLetter, {-2.0, -4.5}, constants.Color2));
    EXPECT_THAT(spritesOf(*this, "controls"), IsEmpty());
    EXPECT_EQ(audio.timesPlayed("Score_Show"), 6);
    EXPECT_THAT(complaints(), IsEmpty());
}

TEST_F(HowToPlayTest, APageIsBuiltInStepsAndDeafMeanwhile) {
    wait(0.25);
    EXPECT_THAT(textLines(), ElementsAre("controls"));
    // Comes while the first page is still being built and has to be dropped, not kept for later:
    // the first page is completed and no sound of turning is heard.
    flick(1.0);
    wait(0.5);
    EXPECT_NEAR(spritesOf(*this, "controls").at(0)->color().a, 0.5, 0.1);
    wait(kBuildTime);
    EXPECT_THAT(textLines(), Contains("two.thumbs"));
    EXPECT_THAT(audio.played, IsEmpty());
}

TEST_F(HowToPlayTest, PicturesHangFromTheirCornersAndSlideshowsRunRound) {
    wait(kBuildTime);
    // The picture hangs from row -3, and its height of kHeight / 2 is added to reach the lower
    // edge, where the sprite has its location.
    EXPECT_THAT(anchorOf("controls"), IsAt({kLetter, -3.0 * kLetter + kHeight / 2.0}));
    turn(1.0);
    EXPECT_THAT(anchorOf("beam"),
                IsAt({-8.0 * kLetter - kHeight / 4.0, -4.5 * kLetter + kHeight / 4.0}));
    turn(1.0);
    // Row 1 is the upper edge here, so taking off one letter leaves the height of the picture,
    // which the slides of the next page are measured against.
    const double multiplierHeight = anchorOf("multiplier").y - kLetter;
    turn(1.0);

    std::set<std::string> seen;
    for (int pass = 0; pass < 40; ++pass) {
        wait(constants.FrameStep);
        for (int number = 0; number <= 8; ++number) {
            const std::string frame = "slices" + std::to_string(number);
            for (const host::Prop* sprite : spritesOf(*this, frame)) {
                seen.insert(frame);
                EXPECT_NEAR(sprite->location().y, -0.5 * kLetter + 45.0 + multiplierHeight, 1e-6);
            }
        }
    }
    // Within the 40 passes all nine slides, 0 to 8, have to come up, each at the same height.
    EXPECT_EQ(seen.size(), 9U);
}

TEST_F(HowToPlayTest, AHeldKeySinksAndTheButtonGoesBeforeTheStick) {
    const double size = kHeight / 35.0;
    // A key at rest stands 0.25 of a letter off its place and a held one 0.15. The sign gives the
    // side it leans to, while the rise is the same for both.
    const auto hasRelief = [&](const char* key, double column, double offset) {
        return testing::Value(
            wordOf(*this, key),
            IsWord(key, size, {column + offset, 11.375 - std::abs(offset)}, kWhite));
    };
    wait(kBuildTime);
    inputs[0].Touch({-1.0, 0.0});
    wait(0.1);
    EXPECT_TRUE(hasRelief("a.to.exit", -20.0, 0.25) && hasRelief("-", 14.0, -0.15) &&
                hasRelief("^", 19.0, -0.25));

    // The stick is still pushed to the left, yet its key comes back up to 0.25: while the button
    // is held, the stick is passed over.
    buttons[kButtonA].mActive = true;
    wait(0.1);
    EXPECT_TRUE(hasRelief("a.to.exit", -20.0, 0.15) && hasRelief("-", 14.0, -0.25));

    for (int pass = 0; pass < 2; ++pass) {
        buttons[kButtonA].Reset();
        wait(constants.FrameStep);
    }
    wait(0.15);
    EXPECT_FALSE(howToPlay.IsHowToPlayShowing());
    EXPECT_THAT(textLines(), IsEmpty());
    // The sole sound is that of leaving, so the stick that is still pushed has not turned the
    // page.
    EXPECT_THAT(audio.played, ElementsAre("Zelkan/SFX/MenuSelect"));
    howToPlay.EndHowToPlay();
    EXPECT_EQ(screen.render().countOtherThan(kBlack), 0);
}

TEST_F(HowToPlayTest, AResizeEndsItInMidPageAndTheNextVisitStartsAtTheFirst) {
    wait(kBuildTime);
    flick(1.0);
    // One second is less than kBuildTime, so the resize strikes while the second page is being
    // built.
    wait(1.0);
    screen.resize({1920, 1080});
    EXPECT_FALSE(howToPlay.IsHowToPlayShowing());
    scene.textManager.ClearAll();
    wait(kBuildTime);
    EXPECT_EQ(screen.render().countOtherThan(kBlack), 0);

    howToPlay.BeginHowToPlay();
    wait(kBuildTime);
    EXPECT_THAT(wordOf(*this, "two.thumbs"),
                IsWord("two.thumbs", 1.5 * kLetter, {-12.0, 1.5}, constants.Color3));
    // The height grows from 720 to 1080, so sizes and places are 1.5 times the former ones.
    EXPECT_THAT(anchorOf("controls"), IsAt(Vec2{kLetter, -3.0 * kLetter + kHeight / 2.0} * 1.5));
    EXPECT_THAT(spritesOf(*this, "beam"), IsEmpty());
}

}  // namespace
}  // namespace lumenfold::test
