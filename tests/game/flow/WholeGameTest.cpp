/*
 * Plays whole stretches of the game with the autoplayer and checks that states, sounds and texts
 * come in the expected order. A script stops at each "until" line for its condition, and the
 * closing number limits the wait, so the lines also fix the sequence. Afterwards the tests read
 * the progress and the complaints collected on the way. The last test leaves the scripts aside and
 * drives a HealthTally by hand on the constants, HUD and score of a started game.
 */
#include <gmock/gmock.h>

#include "game/flow/level/HealthTally.h"
#include "support/playtest/Playtest.h"

namespace lumenfold {
namespace {

using testing::IsEmpty;

TEST(WholeGame, ALevelRunsThroughBuildChorusAndTallyIntoTheNext) {
    test::Playtest game;
    // A limit of 0 leaves no time to wait: the verse text must be there as the build begins, and
    // the level number must already be 2 when the tally does.
    ASSERT_TRUE(game.run(R"(
        choose play
        autoplay on
        until sounds Zelkan/SFX/NoteHit 20
        until texts avoid 120
        until LevelState LevelStateBuild 200
        until texts verse 0
        until LevelState LevelStateBonus 60
        until sounds Zelkan/SFX/NoteHitChorus 20
        until LevelState LevelStateHealth 60
        until CurrentGameLevel 2 0
        until texts health.up! 6
        until LevelState LevelStateStart 3
        until texts hover 20
        until mNumBitsHit 1 20
    )"));
    EXPECT_GT(game["mHealth"], 1.0);
    EXPECT_EQ(game.game().constants.MaxCompletedLevel, 1);
    EXPECT_THAT(game.complaints(), IsEmpty());
}

TEST(WholeGame, HoldNotesAreHeldAndSlicesCutByAThrow) {
    const std::pair<int, const char*> lessons[] = {
        {Constants::HoldTutorialLevel, "until pattern hold1 30 \n until mNumPatternsPerfect 2 30"},
        {Constants::ThrowTutorialLevel,
         "until texts flick 30 \n until sounds Zelkan/SFX/Slice 30"}};
    // A fresh game for each lesson keeps the sounds and the pattern counts of the first from
    // satisfying the second.
    for (const auto& [level, lesson] : lessons) {
        test::Playtest game;
        ASSERT_TRUE(game.skipToLevel(level));
        EXPECT_TRUE(game.run("autoplay on \n" + std::string(lesson)));
    }
}

TEST(WholeGame, ScratchesEndItAndTheShowcaseLeadsBackToTheTitle) {
    test::Playtest game;
    // Autoplay is switched off once the game is over, so that the button and the "back" alone lead
    // through the showcase to the title.
    ASSERT_TRUE(game.run(R"(
        choose play
        autoplay careless
        until sounds Zelkan/SFX/ScratchHit 200
        until GameState GameStatePost 900
        autoplay off
        button O down
        until GameState GameStateLeaderboardShowcase 20
        back
        until GameState GameStatePreIntro 1
    )"));
    EXPECT_EQ(game["CurrentGameLevel"], 1);
    EXPECT_THAT(game.complaints(), IsEmpty());
}

TEST(WholeGame, TheLastLevelEndsInTheCompleteScreenWithoutATally) {
    test::Playtest game;
    ASSERT_TRUE(game.startLevel(Constants::NumGameLevels));
    ASSERT_TRUE(game.run("autoplay on \n until GameState GameStateComplete 600"));
    EXPECT_FALSE(game.has("texts", "track"));
    ASSERT_TRUE(game.run("back \n until GameState GameStatePost 16"));
    EXPECT_EQ(game["GameState"], "GameStatePost");
    EXPECT_EQ(game.game().constants.MaxCompletedLevel, Constants::NumGameLevels);
    EXPECT_THAT(game.complaints(), IsEmpty());
}

TEST(WholeGame, FullMixGoesFromTrackToTrackWithoutLevels) {
    test::Playtest game;
    ASSERT_TRUE(game.run(R"(
        set FirstTimePlay off
        choose full.mix
        autoplay on
        until LevelState LevelStateBonus 200
        until LevelState LevelStateStart 200
    )"));
    EXPECT_EQ(game["FullMixMode"], true);
    // The level number stays at 1 although a second track has begun, unlike in the normal game,
    // where the tally moves it to 2.
    EXPECT_EQ(game["CurrentGameLevel"], 1);
    EXPECT_THAT(game.complaints(), IsEmpty());
}

TEST(HealthTally, AwardsHealthForAShareOfPerfectPatternsAboveEachThreshold) {
    struct Case {
        int patterns;
        int perfect;
        double healthGained;
    };
    test::Playtest game;
    ASSERT_TRUE(game.startLevel(1));
    Score& score = game.game().play.score;
    Constants& constants = game.game().constants;
    HealthTally tally(constants, game.game().screens.hud, score);
    // Shares of 80, 90 and 100 percent earn 0.15, 0.3 and 0.45, while 60 percent earns nothing. A
    // level without patterns has no share to work out and must earn nothing either.
    for (const Case& each : {Case{10, 10, 0.45}, Case{10, 9, 0.3}, Case{10, 8, 0.15},
                             Case{10, 6, 0.0}, Case{0, 0, 0.0}}) {
        // Brings the health back to 1.0. Without it the gains of the cases would add up, to 1.75
        // after the second instead of 1.3.
        score.InitForIntro();
        tally.SetCounts(each.patterns, each.perfect);
        tally.Begin(false);
        double seconds = 0.0;
        // The tally reports its end by asking for the start state through the shared constants, so
        // the loop asks for the health state first. The steps add up to the time that the tally
        // took.
        for (constants.DesiredLevelState = LevelStateHealth;
             constants.DesiredLevelState != LevelStateStart; seconds += constants.FrameStep) {
            tally.UpdateLevelStateHealth();
        }
        EXPECT_NEAR(score.Rules().Health(), 1.0 + each.healthGained, 1e-9) << each.perfect;
        EXPECT_NEAR(seconds, HealthTally::kTotalDuration, 0.3);
    }
}

}  // namespace
}  // namespace lumenfold
