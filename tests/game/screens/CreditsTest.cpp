/*
 * Plays the credits roll against a clock and compares the lines on screen with a timetable of its
 * pages. The constructor starts the roll, and watch() then moves the frame loop and the text
 * manager on together. Other tests call Update directly to follow the exit button, or resize the
 * screen in the middle of the roll.
 */
#include <gtest/gtest.h>

#include "game/screens/pages/CreditsPages.h"
#include "support/screens/TestScreens.h"

namespace lumenfold::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct CreditsTest : testing::Test, TestScreens {
    CreditsTest() {
        // All waits are multiples of this step.
        constants.FrameStep = 0.125;
        // The loop and the constant need the same step, or the roll and the frames would drift
        // apart. An eighth of a second is exact in binary, so the sums of many steps carry no
        // rounding error.
        core.frameLoop.setStep(constants.FrameStep);
        credits.BeginCredits();
        play();
    }

    void watch(double seconds) {
        playFor(seconds, [this] { scene.textManager.Update(); });
    }

    Credits& credits = screens.credits;
};

TEST_F(CreditsTest, EveryPageKeepsItsTimeAndItsRows) {
    struct Page {
        // Runs from the first line of this page to the first line of the next, which is why a line
        // is there to name the trace.
        double duration;
        /// Seconds after the first line.
        double lastLineAt;
        std::size_t lines;
        double lettersPerHeight;
        double lastRow;
    };
    // Brings up the first line of the first page, from which its times are counted.
    watch(1.0);
    for (const Page& page :
         {Page{8, 3.5, 7, 30, 5.0}, Page{8, 4.5, 8, 30, 5.5}, Page{10, 4.5, 9, 30, 6.0},
          Page{8, 3.5, 7, 30, 4.5}, Page{9, 5.0, 8, 40, 6.8}, Page{9, 5.0, 8, 40, 6.8},
          Page{9, 4.5, 8, 40, 6.0}, Page{9, 5.0, 10, 40, 7.4}, Page{12, 6.0, 13, 40, 8.4},
          Page{9, 5.25, 13, 50, 11.5}}) {
        SCOPED_TRACE(textLines().at(0));
        // Stops one step short of the last line. On the first page 3.375 seconds show six lines,
        // the next step brings the seventh, and 4.5 more complete the eight seconds.
        watch(page.lastLineAt - 0.125);
        EXPECT_EQ(textLines().size(), page.lines - 1);
        watch(0.125);
        EXPECT_EQ(textLines().size(), page.lines);
        const Word last = wordsOf(*this).back();
        EXPECT_NEAR(last.size, kHeight / page.lettersPerHeight, 1e-6);
        EXPECT_NEAR(last.position.y / last.size, page.lastRow, 1e-6);
        watch(page.duration - page.lastLineAt);
    }

    watch(5.5);
    EXPECT_THAT(wordOf(*this, "thanks.for"), IsWord("thanks.for", kHeight / 30.0, {-5.0, -1.0}));
    EXPECT_NEAR(wordOf(*this, "playing!").color.a, 0.5, 0.13);
    EXPECT_TRUE(credits.AreCreditsShowing());
    watch(0.5);
    EXPECT_FALSE(credits.AreCreditsShowing());
}

TEST_F(CreditsTest, TheFontHasEveryCharacterOfTheRoll) {
    for (const CreditsPage& page : CreditsRoll()) {
        for (const CreditsLine& line : page.lines) {
            // The whole line has to match, so an empty line or a space fails too; words are joined
            // by dots.
            EXPECT_THAT(std::string(line.text), testing::MatchesRegex("[a-z0-9.!]+"));
        }
    }
}

TEST_F(CreditsTest, HoldingASinksTheHintAndReleasingItAsksToLeave) {
    const double size = kHeight / 35.0;
    // The offset is 0.15 of a letter of a thirtieth of the height, turned into the hint's smaller
    // letters: 0.15 * 35 / 30 = 0.175.
    const double sunk = 0.15 * 35.0 / 30.0;
    buttons[kButtonA].mActive = true;
    EXPECT_FALSE(credits.Update(buttons));
    EXPECT_THAT(wordsOf(*this),
                ElementsAre(IsWord("credits", kHeight / 20.0, {-9.0, -4.0}, constants.Color1),
                            IsWord("a.to.exit", size, {-20.0 - sunk, 11.375 + sunk},
                                   constants.Color1.withAlpha(0.25)),
                            IsWord("a.to.exit", size, {-20.0 + sunk, 11.375 - sunk}, kWhite)));

    buttons[kButtonA].Reset();
    EXPECT_TRUE(credits.Update(buttons));
    credits.EndCredits();
    EXPECT_FALSE(credits.Update(buttons));
    EXPECT_THAT(audio.played, ElementsAre("Zelkan/SFX/MenuSelect"));
}

TEST_F(CreditsTest, AResizeEndsTheRollAndTheNextVisitStartsItAgain) {
    watch(20.0);
    screen.resize({1920, 1080});
    EXPECT_FALSE(credits.AreCreditsShowing());
    // Removes what the roll had already put up, so a line seen after the wait could only be a new
    // one.
    scene.textManager.ClearAll();
    watch(5.0);
    EXPECT_THAT(wordsOf(*this), IsEmpty());

    credits.BeginCredits();
    watch(1.5);
    EXPECT_THAT(textLines(), ElementsAre("a.corvane", "production"));
    // 972 is nine tenths of the new height of 1080, so the restarted roll is laid out for the
    // resized screen.
    EXPECT_THAT(wordOf(*this, "production"), IsWord("production", 972.0 / 30.0, {-5.0, -3.0}));
}

}  // namespace
}  // namespace lumenfold::test
