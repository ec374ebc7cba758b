/*
 * Plays whole stretches of the game through scripts and checks what is left afterwards: saved
 * scores, reports to the game service, and the state of the game. Playtest runs the script's lines
 * in order, and a run that fails ends the test through ASSERT_TRUE, since the later steps build on
 * the state it leaves.
 */
#include <gmock/gmock.h>

#include "support/online/MemoryGameService.h"
#include "support/playtest/Playtest.h"

namespace lumenfold {
namespace {

using testing::IsEmpty;

std::string ReadScript(std::string_view name) {
    return *host::Files(LUMENFOLD_SCRIPTS_DIR).read(name);
}

TEST(Walk, InitialsEnteredAtTheEndOfEveryScreenAreInTheShowcaseAfterARestart) {
    const test::TempFolder documents;
    test::MemoryGameService service;
    std::int64_t score = 0;
    {
        // The inner block ends the first game before the second one opens the same folder, so the
        // score is copied out before the game is gone.
        test::Playtest first({.documents = documents.path(), .gameService = &service});
        ASSERT_TRUE(first.run(ReadScript("EveryScreen.playtest")));
        EXPECT_THAT(first.complaints(), IsEmpty());
        score = first.game().constants.PreviousGameScore;
    }
    ASSERT_EQ(service.reports.size(), 1U);
    EXPECT_EQ(service.reports[0].score.value, score);

    // This game gets the folder but not the service, so the initials, score and completed levels
    // can come from nothing but the files saved by the first.
    test::Playtest second({.documents = documents.path()});
    ASSERT_TRUE(second.run("choose leaders \n until texts bde 3"));
    EXPECT_TRUE(second.has("texts", std::to_string(score)));
    EXPECT_EQ(second.game().constants.MaxCompletedLevel, Constants::NumGameLevels);
    EXPECT_TRUE(second.run("back \n until GameState GameStateMenu 1"));
}

TEST(Walk, TheBeamRestsAboveEveryPageAndChoosesNothingAfterwards) {
    test::Playtest game;
    ASSERT_TRUE(game.run("set FirstTimePlay off"));
    for (const char* way : {"choose leaders", "choose options \n choose how.to.play",
                            "choose options \n choose credits"}) {
        SCOPED_TRACE(way);
        ASSERT_TRUE(game.run(way));
        ASSERT_TRUE(game.run("run 30"));
        // No header reaches higher.
        const double pageTop = -0.265 * game.game().constants.ValidDrawHeight;
        // Heights grow downward from the middle, so position plus radius is a charge's lower edge.
        // At a draw height of 1000 it has to stay above -265.
        for (const Charge& charge : game.game().play.charges.Charges()) {
            EXPECT_LT(charge.Pos().y + charge.DrawRadius(), pageTop);
        }
        // Each round has to end in the menu, where the next one starts. The long run gives a
        // resting beam time to choose an entry by mistake.
        ASSERT_TRUE(game.run("back \n run 600"));
        ASSERT_EQ(game["GameState"], "GameStateMenu");
    }
}

TEST(Walk, ASignedInPlayerRacesFriendsAndSignsAStoryGameThatIsNotReported) {
    test::MemoryGameService service;
    service.friends = {{.value = 4000, .context = native::CVZel::InitialsToValue("pal")}};
    service.signIn();
    test::Playtest game({.gameService = &service});
    ASSERT_TRUE(game.startLevel(1));
    service.answerRequests();
    EXPECT_EQ(game.game().play.opponentScore.Lines()[0].Initials(), "pal");

    ASSERT_TRUE(game.run(R"(
        autoplay on
        until sounds Zelkan/SFX/Pro 60
        autoplay off
        stick 1 0 0
        stick 2 0 0
        set DesiredGameState GameStatePost
        run 300
        button O down
        run 2
        button O up
        until GameState GameStateLeaderboardEntry 1
    )"));
    EXPECT_EQ(game["notes"], playtest::Json::array());

    ASSERT_TRUE(game.run(R"(
        run 60
        back
        run 60
        back
        until texts personal 3
    )"));
    // The player is signed in and has entered initials, yet a story game sends no report, unlike
    // the full run above, which sends exactly one.
    EXPECT_THAT(service.reports, IsEmpty());
}

}  // namespace
}  // namespace lumenfold
