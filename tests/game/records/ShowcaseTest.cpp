/*
 * Plays the high score showcase pass by pass and checks the words, colours, places and sounds it
 * gives at set times. A test ranks a score with endFullMix, opens the showcase and lets time pass
 * with Run; the clock adds up over the calls, so each check depends on the runs before it. The
 * online fixture adds a game service held in memory, whose requests stay open until the test
 * answers or fails them, so the waiting state can be checked too.
 */
#include <gmock/gmock.h>

#include "game/records/TestRecords.h"
#include "native/bridge/CVZel.h"
#include "support/online/MemoryGameService.h"

namespace lumenfold {
namespace {

using test::IsWord;
using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;

constexpr double kRowSize = test::TestRecords::kHeight / 30.0;
constexpr double kLargeSize = test::TestRecords::kHeight / 20.0;
constexpr double kKeySize = test::TestRecords::kHeight / 35.0;

class ShowcaseTest : public testing::Test, protected test::TestRecords {
protected:
    using TestRecords::TestRecords;

    // The buttons are set anew in each pass, before the leaderboard reads them. With no button
    // given, comparing an index with the empty optional is false for each one, so all are up. A
    // release is thus a run with the button followed by a run without it.
    void Run(double seconds, std::optional<std::size_t> held = std::nullopt) {
        playFor(seconds, [this, held] {
            holdButton(held);
            scene.textManager.Update();
            leaderboard.Update(buttons);
        });
    }
};

TEST_F(ShowcaseTest, RowsComeFromTheTenthUpAndTheLastGameStandsOut) {
    endFullMix(900000.0);
    leaderboard.ShowHighScores();
    Run(0.3);
    EXPECT_THAT(textLines(), ElementsAre());
    // 0.43 s after opening, just the tenth place has appeared, as two lines: initials and score.
    // The later checks fall at 1.6 s for the second place and 2.6 s for the first.
    Run(0.13);
    EXPECT_THAT(textLines(), ElementsAre("cuv", "600000"));
    Run(1.17);
    EXPECT_EQ(textLines().back(), "4000000");
    Run(1.0);
    EXPECT_EQ(textLines().back(), "5000000");
    Run(1.0);

    EXPECT_THAT(wordsOf(*this),
                IsSupersetOf({IsWord("leaders", kLargeSize, {-9.0, -3.6}, constants.Color1),
                              IsWord("full.mix", kKeySize, {-17.5, -8.05}, constants.Color1),
                              IsWord("cuv", kRowSize, {-4.0, 6.75}, constants.Color2),
                              IsWord("xxx", kRowSize, {-4.0, 4.75}, constants.SpecialColor),
                              IsWord("900000", kRowSize, {1.0, 4.75}, constants.SpecialColor),
                              IsWord("zvk", kLargeSize, {-11.0 / 3.0, -1.5}, constants.Color1),
                              IsWord("pro", kLargeSize, {-8.0, -1.5}, constants.SpecialColor)}));
    // The fixture is built without a game service here, so there are no other pages, and neither
    // the page's name nor the arrows may appear.
    EXPECT_THAT(textsOf(*this), Not(Contains(testing::AnyOf("personal", "-", "^"))));
    EXPECT_EQ(audio.timesPlayed("Score_Show"), 9);
    EXPECT_EQ(audio.timesPlayed("Score_Leader"), 1);
    EXPECT_EQ(audio.timesPlayed("Score_Pro"), 1);
}

TEST_F(ShowcaseTest, AReleaseOfALeavesButNotInTheFirstSecond) {
    leaderboard.ShowHighScores();
    // The button goes up 0.8 s after opening, too early to count. The second press lasts from 3.0
    // s to 4.0 s and the showcase is still there at its end, since the release leaves and not the
    // press.
    Run(0.8, kButtonA);
    Run(2.2);
    Run(1.0, kButtonA);
    EXPECT_TRUE(leaderboard.AreLeadersShowing());
    EXPECT_THAT(wordOf(*this, "a.to.exit"), IsWord("a.to.exit", kKeySize, {-19.85, 11.225}));

    Run(0.2);
    EXPECT_FALSE(leaderboard.AreLeadersShowing());
    EXPECT_EQ(audio.timesPlayed("MenuSelect"), 1);
    leaderboard.HideLeaders();
    EXPECT_THAT(textsOf(*this), ElementsAre());
    EXPECT_TRUE(leaderboard.Update(buttons));
}

TEST_F(ShowcaseTest, AResizeClosesItAndItOpensAgainOnTheCurrentRecord) {
    leaderboard.ShowHighScores();
    Run(1.0);
    screen.resize({1000, 550});
    EXPECT_FALSE(leaderboard.AreLeadersShowing());

    endFullMix(6000000.0);
    constants.TouchBotEnabled = true;
    leaderboard.ShowHighScores();
    Run(2.0);
    // Ten rows of initials and score make twenty lines. The new 6000000 has to be among them, so
    // reopening reads the record again instead of showing the rows from before the resize.
    EXPECT_EQ(textLines().size(), 20U);
    EXPECT_THAT(wordOf(*this, "6000000").color, test::IsColor(constants.SpecialColor));
    Run(1.0);
    EXPECT_FALSE(leaderboard.AreLeadersShowing()) << "the automatic player leaves by itself";
}

/// The service has to outlive the records.
struct WithService {
    test::MemoryGameService mService;
};

// WithService has to stay the first base: bases are built in order and destroyed in reverse, so
// the service exists when its address is passed on and is still there when the records go. A plain
// member would be built too late.
class OnlineShowcaseTest : protected WithService, public ShowcaseTest {
protected:
    OnlineShowcaseTest() : ShowcaseTest(&mService) {
        // The second friend's context does not come from InitialsToValue, yet the score of 300
        // must still be listed.
        mService.friends = {{70000, native::CVZel::InitialsToValue("pal")}, {300, -1234567}};
        mService.everyone.assign(10, {99000000, native::CVZel::InitialsToValue("ace")});
        endFullMix(6000000.0);
        leaderboard.ShowHighScores();
        Run(3.0);
    }

    void TurnTo(Showcase::Page page) {
        leaderboard.TurnTo(page);
        Run(3.0);
    }
};

TEST_F(OnlineShowcaseTest, ThePagesOfFriendsAndWorldWaitForTheirScores) {
    EXPECT_THAT(wordsOf(*this),
                IsSupersetOf({IsWord("personal", kRowSize, {-3.0, -6.0}, constants.Color3),
                              IsWord("-", kKeySize, {10.0, 11.375}, kWhite),
                              IsWord("^", kKeySize, {15.0, 11.375}, kWhite)}));
    // The raised arrow is drawn twice about its resting place of (15.0, 11.375): a faint black
    // copy moved by +0.15 on both axes and the white one by -0.15.
    leaderboard.PositionNavArrow(PageFrame::Arrow::Forward, false);
    EXPECT_THAT(wordsOf(*this),
                IsSupersetOf({IsWord("^", kKeySize, {15.15, 11.525}, kBlack.withAlpha(0.25)),
                              IsWord("^", kKeySize, {14.85, 11.225}, kWhite)}));

    TurnTo(Showcase::Page::Friends);
    EXPECT_THAT(textLines(), ElementsAre("friends"));
    EXPECT_EQ(mService.openRequests.at(0).leaderboard, Constants::IOSLeaderboardID);
    mService.answerRequests();
    Run(3.0);
    EXPECT_THAT(textLines(), IsSupersetOf({"pal", "70000", "300", "pro"}));
    // Two friends fill two of the ten rows, which leaves eight with dots.
    EXPECT_THAT(textLines(), Contains("...").Times(8));
    EXPECT_THAT(wordOf(*this, "pal").color, test::IsColor(constants.Color1));

    TurnTo(Showcase::Page::World);
    mService.answerRequests();
    Run(3.0);
    EXPECT_EQ(textLines().front(), "world");
    EXPECT_THAT(textLines(), Contains("ace").Times(10));
}

TEST_F(OnlineShowcaseTest, APageWhoseRequestFailsOrFindsNothingShowsTheRecord) {
    TurnTo(Showcase::Page::World);
    // A failed request keeps the page's header but falls back to the player's own record, 6000000.
    // An empty answer, tried below, has to end the same way.
    mService.failRequests("offline");
    Run(3.0);
    EXPECT_THAT(textLines(), IsSupersetOf({"world", "6000000", "pro"}));
    EXPECT_TRUE(logged("offline"));

    mService.friends.clear();
    TurnTo(Showcase::Page::Friends);
    mService.answerRequests();
    Run(3.0);
    EXPECT_THAT(textLines(), IsSupersetOf({"friends", "6000000", "pro"}));
}

TEST_F(OnlineShowcaseTest, ALateAnswerDoesNotReachAnotherPage) {
    TurnTo(Showcase::Page::World);
    // Calls the leaderboard directly, as the fixture's TurnTo would wait another 3 s. The request
    // for the world's scores is still open when the page changes, and its answer must not replace
    // the personal rows.
    leaderboard.TurnTo(Showcase::Page::Personal);
    Run(0.3);
    mService.answerRequests();
    Run(3.0);
    EXPECT_THAT(textLines(), IsSupersetOf({"personal", "6000000"}));
}

TEST_F(OnlineShowcaseTest, StartUpSignsThePlayerInAndEveryAchievementOfTheGameIsReported) {
    core.environment.osBrand = "iOS";
    EXPECT_FALSE(records.IsPlayerSignedIn());
    records.InitAchievements();
    EXPECT_TRUE(records.IsPlayerSignedIn());
    for (const auto& info : Constants::Achievements) {
        records.updateAchievement(info.key, kAchievementEarned);
        EXPECT_THAT(mService.progress.back(), testing::Pair(info.sGameCenterKey, 100.0));
    }
}

}  // namespace
}  // namespace lumenfold
