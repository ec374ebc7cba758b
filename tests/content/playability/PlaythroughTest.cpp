/*
 * Plays whole stretches of the game pass by pass and checks that they can be finished, and how
 * well. The moves come from the session's own autoplay, switched on by script, or from an
 * AutoPlayer that acts just before each pass. playLevel carries one level for the tests that go
 * through several, and relies on the game to move on to the next by itself. All levels of such a
 * test share one Playtest, so each begins in the state that the one before left.
 */
#include <gmock/gmock.h>

#include "playtest/players/AutoPlayer.h"
#include "support/playtest/Playtest.h"

namespace lumenfold {
namespace {

/// A level takes about a minute.
constexpr int kMostPassesOfALevel = 3 * 60 * 30;

/// Plays the current level to the end of its chorus. Returns its share of perfect patterns.
double playLevel(test::Playtest& playtest, playtest::AutoPlayer& player) {
    const Constants& constants = playtest.game().constants;
    const PatternManager& patterns = playtest.game().play.patterns;
    const int level = constants.CurrentGameLevel;
    double share = 0.0;
    // The end of a level shows only as a change of CurrentGameLevel, so `level` must be a copy
    // taken before the first pass.
    for (int pass = 0; constants.CurrentGameLevel == level; ++pass) {
        if (pass == kMostPassesOfALevel || constants.GameState != GameStateInGame ||
            constants.mPaused) {
            ADD_FAILURE() << "stuck, paused or over: " << readState(playtest.session());
            // Zero fails the check of every caller, so their ASSERT ends the test here and no
            // further level is tried from a stuck game.
            return 0.0;
        }
        // Read before the pass, so the value returned still belongs to this level after the pass
        // that switches to the next. With nothing attempted yet it is 0 / 1, not a division by
        // zero.
        share = 1.0 * patterns.NumPatternsPerfect() / std::max(patterns.NumPatternsAttempted(), 1);
        player.act(playtest.session());
        playtest.session().runPass();
    }
    return share;
}

class FirstStart : public testing::TestWithParam<std::uint64_t> {};

TEST_P(FirstStart, TheBestPlayerFinishesAllTenLevels) {
    test::Playtest playtest({.seed = GetParam()});
    ASSERT_TRUE(playtest.run("autoplay on \n until GameState GameStateMenu 30 \n choose play"));
    playtest::AutoPlayer player;
    for (int level = 1; level <= Constants::NumGameLevels; ++level) {
        ASSERT_EQ(playLevel(playtest, player), 1.0) << "level " << level;
    }
    EXPECT_TRUE(playtest.run("until GameState GameStateComplete 1"));
    EXPECT_THAT(playtest.complaints(), testing::IsEmpty());
}

// Each seed deals other patterns, verse loops and touches.
INSTANTIATE_TEST_SUITE_P(Seed, FirstStart, testing::Values<std::uint64_t>(1, 2, 3, 4, 5, 6, 7, 8),
                         testing::PrintToStringParamName());

TEST(Playthrough, TheBestPlayerLastsTenMinutesOfFullMix) {
    test::Playtest playtest;
    // At 30 passes a second, 18000 passes are 600 seconds.
    ASSERT_TRUE(
        playtest.run("set FirstTimePlay off \n choose full.mix \n autoplay on \n run 18000"));
    EXPECT_EQ(playtest["GameState"], "GameStateInGame");
    EXPECT_EQ(playtest["mPaused"], false);
    EXPECT_THAT(playtest.complaints(), testing::IsEmpty());
}

TEST(Playthrough, APersonFinishesTheFirstThreeLevelsMostlyPerfect) {
    test::Playtest playtest({.seed = 2});
    ASSERT_TRUE(playtest.run("choose play"));
    playtest::AutoPlayer player(playtest::kPerson);
    for (int level = 1; level <= 3; ++level) {
        ASSERT_GT(playLevel(playtest, player), 0.8) << "level " << level;
    }
}

TEST(Playthrough, APersonSpellsTheWholeNameInTheLastChorus) {
    test::Playtest playtest;
    ASSERT_TRUE(playtest.skipToLevel(Constants::NumGameLevels));
    ASSERT_TRUE(playtest.run("autoplay on \n until pattern bonus_l 200 \n autoplay off"));
    playtest::AutoPlayer player(playtest::kPerson);
    std::string letters;
    while (playtest.game().constants.LevelState == LevelStateBonus &&
           playtest.game().constants.GameState == GameStateInGame) {
        // The letter is the last character of the pattern's name, so "bonus_l" gives "l".
        const char letter = playtest.game().play.patterns.PatternStem().back();
        // A pattern stays current for many passes, so a letter is added only when it differs from
        // the last. This works because no two neighbours in the name are alike, nor are its last
        // letter and its first.
        if (!letters.ends_with(letter)) {
            letters += letter;
        }
        player.act(playtest.session());
        playtest.session().runPass();
    }
    // The name begins again only when its last letter is done.
    EXPECT_THAT(letters, testing::StartsWith("lumenfoldl"));
}

TEST(Playthrough, ThePlayerEndsAPauseWithTheBeamAndWithCursors) {
    test::Playtest playtest;
    ASSERT_TRUE(playtest.run("choose play \n autoplay on"));
    // Autoplay stays on through the script, which never ends the pause itself: the automatic
    // player has to.
    for (const std::string stem : {"intro2", "point2"}) {
        EXPECT_TRUE(playtest.run("until pattern " + stem + R"( 200
            back
            until mPaused true 1
            until mPaused false 5
        )"));
    }
}

}  // namespace
}  // namespace lumenfold
