/*
 * Enters initials with a stick, which scrolls a strip of glyphs, and two buttons, which take a
 * glyph or delete one. The helpers build on Pass, which makes one update with fresh input: Press
 * adds the release, Enter scrolls to a glyph and takes it, and the Await helpers let the strip or
 * the commit finish and return the passes needed.
 */
#include <gmock/gmock.h>

#include "game/records/TestRecords.h"
#include "native/bridge/CVZel.h"
#include "support/online/MemoryGameService.h"

namespace lumenfold {
namespace {

using test::IsWord;
using testing::ElementsAre;

constexpr double kGlyphSize = test::TestRecords::kHeight / 10.0;

class LeaderboardEntryTouchTest : public testing::Test {
protected:
    void Pass(std::optional<std::size_t> button = std::nullopt, double stickX = 0.0) {
        mGame.inputs[0].Reset();
        if (stickX != 0.0) {
            mGame.inputs[0].Touch({stickX, 0.0});
        }
        mGame.holdButton(button);
        mEntry.Update(mGame.inputs, mGame.buttons);
    }

    // The second pass has no button down; without it, the next press would not count as a new one.
    void Press(std::size_t button) {
        Pass(button);
        Pass();
    }

    /// The passes that it took, or a number larger than any test allows.
    int PassUntil(const std::function<bool()>& isDone, double stickX = 0.0) {
        int passes = 0;
        // The condition is checked before each pass, so the result is 0 if it holds already, and
        // 1000 if it is never met.
        for (; !isDone() && passes < 1000; ++passes) {
            Pass(std::nullopt, stickX);
        }
        return passes;
    }

    int Open() {
        mEntry.Enable();
        return PassUntil([this] { return State() == LeaderboardEntryStateSelection; });
    }

    void Enter(char glyph, double stickX = 200.0) {
        // The stick is let go once the glyph is reached, so that the button meets a strip at rest.
        PassUntil([&] { return mEntry.HighlightedLetter() == glyph; }, stickX);
        Press(kButtonO);
    }

    int AwaitDoneGlyph() {
        const int passes = PassUntil([this] { return !mEntry.IsScrollingToExit(); });
        // The scroll reads no buttons, so only this pass sees that the last press is over.
        Pass();
        return passes;
    }

    int AwaitCommit() {
        // An earlier commit leaves the showcase as the desired state, which would end this wait at
        // once.
        mGame.constants.DesiredGameState = GameStateLeaderboardEntry;
        return PassUntil(
            [this] { return mGame.constants.DesiredGameState == GameStateLeaderboardShowcase; });
    }

    LeaderboardEntryState State() const { return mEntry.Form().State(); }
    std::string_view Initials() const { return mEntry.Form().Initials(); }

    // mGame takes the address of the service and mEntry refers into mGame, so the three have to be
    // declared in this order.
    test::MemoryGameService mService;
    test::TestRecords mGame{&mService};
    LeaderboardEntryTouch& mEntry = mGame.records.entry;
};

TEST_F(LeaderboardEntryTouchTest, ChosenInitialsAreSavedAndReported) {
    mGame.endFullMix(3500000.0);
    EXPECT_EQ(Open(), 46);
    EXPECT_EQ(mEntry.HighlightedLetter(), 'a');
    Enter('k');
    Enter('7', -200.0);
    Enter('!');
    EXPECT_THAT(wordOf(mGame, "k7!"), IsWord("k7!", kGlyphSize, {-1.5, 1.5}));
    // After the third initial the strip travels to the done glyph, the semicolon, by itself.
    AwaitDoneGlyph();
    const test::Word done = wordOf(mGame, ";");
    EXPECT_DOUBLE_EQ(done.size, 1.5 * kGlyphSize);
    EXPECT_THAT(done.color, test::IsColor(mGame.constants.Color3));

    Press(kButtonO);
    // The row has held the placeholder xxx since the score was ranked. The chosen initials replace
    // it when the entry commits, not when the button is pressed.
    EXPECT_EQ(mGame.savedRecord().Row(3).initials, "xxx");
    EXPECT_NEAR(AwaitCommit(), 26, 1) << "the strip leaves, and half a second passes";
    EXPECT_EQ(mGame.savedRecord().Row(3), (LeaderboardRow{"k7!", "3500000"}));
    // Three initials and the done glyph.
    EXPECT_EQ(mGame.audio.timesPlayed("InputLetter"), 4);
    ASSERT_EQ(mService.reports.size(), 1U);
    EXPECT_EQ(mService.reports[0].leaderboard, Constants::IOSLeaderboardID);
    EXPECT_EQ(mService.reports[0].score.value, 3500000);
    EXPECT_EQ(native::CVZel::ValueToInitials(mService.reports[0].score.context), "k7!");

    mEntry.Disable();
    EXPECT_THAT(textsOf(mGame), ElementsAre());
}

TEST_F(LeaderboardEntryTouchTest, AScoreWithoutARowIsOnlyReportedAndAStoryGameNotEvenThat) {
    mGame.endFullMix(1000.0);
    Open();
    Enter('a');
    Enter(';');
    AwaitCommit();
    mEntry.Disable();
    EXPECT_EQ(mGame.constants.PreviousGameInitials, "a__");
    // This one save dates from the ranking of the score. With no row to fill in, the commit adds
    // none.
    EXPECT_EQ(mGame.savedRecord().numSaves, 1);
    EXPECT_EQ(mService.reports.size(), 1U);

    mGame.leaderboard.DetermineScoreRank(9000000.0);
    mGame.constants.TouchBotEnabled = true;
    mEntry.Enable();
    AwaitCommit();
    EXPECT_EQ(mGame.constants.PreviousGameInitials, "___");
    EXPECT_EQ(mService.reports.size(), 1U);
}

TEST_F(LeaderboardEntryTouchTest, APressActsOnceAndOnlyWhileTheStripIsAtRest) {
    Open();
    const Vec3 before = wordOf(mGame, "c").position;
    Pass(kButtonO, 200.0);
    EXPECT_EQ(wordOf(mGame, "c").position, before) << "a scroll starts from a standstill";
    EXPECT_EQ(Initials(), "___");
    // The button went down during the scroll and takes effect now, once for both passes. Changing
    // straight from O to A, with no pass free of buttons between them, is not a new press and
    // deletes nothing.
    Pass(kButtonO);
    Pass(kButtonO);
    Pass(kButtonA);
    EXPECT_EQ(Initials(), "a__");

    Pass();
    Press(kButtonO);
    Press(kButtonO);
    Press(kButtonA);
    EXPECT_EQ(Initials(), "aaa") << "the strip is on its way to the done glyph";
    AwaitDoneGlyph();
    for (const char* left : {"aa_", "a__", "___", "___"}) {
        Press(kButtonA);
        EXPECT_EQ(Initials(), left);
    }
    // The fourth press finds nothing left to delete but still plays the sound.
    EXPECT_EQ(mGame.audio.timesPlayed("DeleteLetter"), 4);
}

TEST_F(LeaderboardEntryTouchTest, BackScrollsToTheDoneGlyphInOneRoundAtAnySizeAndThenTakesIt) {
    for (int height = 360; height <= 1100; height += 10) {
        SCOPED_TRACE(height);
        mGame.screen.resize({std::max(1000, height * 16 / 9), height});
        mEntry.Enable();
        mEntry.HandleEsc();
        ASSERT_FALSE(mEntry.IsScrollingToExit()) << "it is still sliding in";
        PassUntil([this] { return State() == LeaderboardEntryStateSelection; });

        mEntry.HandleEsc();
        // For a ValidDrawHeight of 990 this allows 60 passes. A strip that stepped over the done
        // glyph at some size would have to come round again and exceed the limit.
        const double round = 6.0 * mGame.constants.ValidDrawHeight / 99.0;
        ASSERT_LE(AwaitDoneGlyph(), round + 1.0);
        ASSERT_EQ(mEntry.HighlightedLetter(), ';');
        mEntry.HandleEsc();
        ASSERT_EQ(State(), LeaderboardEntryStateExit);
        mEntry.Disable();
    }
    EXPECT_EQ(mGame.audio.timesPlayed("InputLetter"), 0);
}

TEST_F(LeaderboardEntryTouchTest, AResizeKeepsTheInitialsAndLaysTheStripOutFromTheLeft) {
    Open();
    Enter('b');
    mGame.screen.resize({1920, 1080});
    Pass();
    // At a height of 1080 the glyph measures 97.2, a tenth of nine tenths of the window. The strip
    // is laid out anew, so another glyph than the b just taken is highlighted.
    EXPECT_THAT(wordOf(mGame, "b__"), IsWord("b__", 97.2, {-1.5, 1.5}));
    EXPECT_EQ(mEntry.HighlightedLetter(), 'e');
}

}  // namespace
}  // namespace lumenfold
