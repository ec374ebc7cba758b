/*
 * Interrupts play by letting go, by the back button and by a suspended session, and checks what
 * the game then resumes, skips or quits. In a pause, button U skips the level and button A quits
 * the game. Several tests interrupt a tally or a tutorial halfway, because these keep progress of
 * their own that must not reach the next level or the next game.
 */
#include <gmock/gmock.h>

#include "host/audio/EventSystem.h"
#include "support/playtest/Playtest.h"

namespace lumenfold {
namespace {

constexpr std::string_view kLetGo = "autoplay off \n stick 1 0 0 \n stick 2 0 0 \n";
// The button is down for one pass and up for two, so the game sees both the press and the release.
constexpr std::string_view kPressU = "button U down \n run 1 \n button U up \n run 2";
constexpr std::string_view kPressA = "button A down \n run 1 \n button A up \n run 2";

struct InterruptionTest : testing::Test {
    /// Pauses whatever is going on, as the end of a phone's session does.
    void suspend() {
        // The automatic player is switched off before the sticks are let go, or it would move them
        // again and could end the pause.
        ASSERT_TRUE(game.run(kLetGo));
        game.game().rules.Suspend();
        ASSERT_TRUE(game.run("run 20"));
    }

    bool isMusicPaused() { return game.session().sound.events().queue().isPaused(); }
    bool isTutorialRunning() { return game.game().rules.States().InGame().Tutorial().IsRunning(); }

    test::Playtest game;
};

TEST_F(InterruptionTest, LettingGoPausesAndHoldingBothSticksResumes) {
    ASSERT_TRUE(game.startLevel(1));
    // Nothing but letting go causes this pause. The 100 passes after it show that it lasts until
    // both sticks are held again.
    ASSERT_TRUE(game.run(std::string(kLetGo) + "until mPaused true 2 \n run 100"));
    EXPECT_TRUE(game.has("texts", "paused"));
    EXPECT_TRUE(isMusicPaused());

    ASSERT_TRUE(game.run("stick 1 -1 0 \n stick 2 1 0 \n until mPaused false 3"));
    EXPECT_FALSE(game.has("texts", "paused"));
    EXPECT_FALSE(isMusicPaused());
}

TEST_F(InterruptionTest, BackPausesPlayAndASecondPressClosesTheGame) {
    ASSERT_TRUE(game.startLevel(1));
    ASSERT_TRUE(game.run("back \n run 20"));
    EXPECT_EQ(game["mPaused"], true);
    EXPECT_FALSE(game.session().isClosed());

    ASSERT_TRUE(game.run("back"));
    EXPECT_TRUE(game.session().isClosed());
}

TEST_F(InterruptionTest, AReleaseJustBeforeInputIsEatenIsSeenOnce) {
    ASSERT_TRUE(game.startLevel(1));
    // A release of A during a pause means quit. This one falls just before the pause, so the menu
    // of the pause must not see it again.
    ASSERT_TRUE(game.run("button A down \n run 1 \n button A up \n run 1 \n back \n run 20"));
    EXPECT_EQ(game["GameState"], "GameStateInGame") << "the pause took the old release for a quit";
}

TEST(LevelSkip, GoesOnlyPastCompletedLevelsAndNeverPastTheLast) {
    struct Case {
        int level;
        const char* setting;
        int levelAfter;
    };
    // A level can be skipped once MaxCompletedLevel has reached it: at level 3, a 2 is too low and
    // a 3 is enough. AllowSkipAllLevels lifts that bound, but not the one at the last level, 10.
    for (const Case& each :
         {Case{3, "MaxCompletedLevel 2", 3}, Case{3, "MaxCompletedLevel 3", 4},
          Case{3, "AllowSkipAllLevels on", 4}, Case{10, "MaxCompletedLevel 10", 10},
          Case{10, "AllowSkipAllLevels on", 10}}) {
        test::Playtest game;
        ASSERT_TRUE(game.startLevel(each.level));
        ASSERT_TRUE(
            game.run(std::string(kLetGo) + "set " + each.setting + "\n until mPaused true 9"));
        ASSERT_TRUE(game.run(kPressU));
        EXPECT_EQ(game["CurrentGameLevel"], each.levelAfter) << each.setting;
        // A skip ends the pause, while a refused one leaves the game paused on the same level.
        EXPECT_EQ(game["mPaused"], each.levelAfter == each.level) << each.setting;
    }
}

TEST_F(InterruptionTest, ASkipInTheTallyLetsTheNextTallyStartFromItsFirstStep) {
    ASSERT_TRUE(game.startLevel(1));
    ASSERT_TRUE(game.run("set AllowSkipAllLevels on \n autoplay on \n until texts perfect_ 300"));
    suspend();
    ASSERT_TRUE(game.run(kPressU));
    // A skip moves on by one level, so 3 means that the tally had already made 2 the current
    // level.
    EXPECT_EQ(game["CurrentGameLevel"], 3);

    ASSERT_TRUE(game.run("autoplay on \n until LevelState LevelStateHealth 300"));
    EXPECT_TRUE(game.has("texts", "track"));
}

TEST_F(InterruptionTest, AQuitInTheFlickTutorialDoesNotCarryItIntoTheNextGame) {
    // The game starts one level early and skips into the tutorial's level, so it gets there by the
    // same way as a player.
    ASSERT_TRUE(game.startLevel(Constants::ThrowTutorialLevel - 1));
    ASSERT_TRUE(game.run("set AllowSkipAllLevels on"));
    suspend();
    ASSERT_TRUE(game.run(kPressU));
    ASSERT_TRUE(game.run("stick 1 -1 0 \n stick 2 1 0 \n until texts flick 30"));
    suspend();
    ASSERT_TRUE(game.run(kPressA));

    EXPECT_EQ(game["GameState"], "GameStatePost");
    EXPECT_FALSE(isTutorialRunning());
}

TEST_F(InterruptionTest, ASkipInTheFlickTutorialEndsIt) {
    ASSERT_TRUE(game.skipToLevel(Constants::ThrowTutorialLevel));
    ASSERT_TRUE(game.run("stick 1 -1 0 \n stick 2 1 0 \n until texts flick 30"));
    suspend();
    ASSERT_TRUE(game.run(kPressU));
    EXPECT_EQ(game["CurrentGameLevel"], Constants::ThrowTutorialLevel + 1);
    EXPECT_FALSE(isTutorialRunning());
}

TEST_F(InterruptionTest, AQuitInTheTallyLetsTheNextGamesTallyStartFromItsFirstStep) {
    ASSERT_TRUE(game.startLevel(1));
    ASSERT_TRUE(game.run("autoplay on \n until texts perfect_ 300"));
    suspend();
    // After the quit the script leaves the scores with O, goes back to the start and chooses a new
    // game from the menu, all in one session. Anything that the broken-off tally left behind would
    // show in the next one.
    ASSERT_TRUE(game.run(std::string(kPressA) + R"(
        button O down
        until GameState GameStateLeaderboardShowcase 30
        button O up
        back
        until GameState GameStatePreIntro 1
        stick 1 -1 0
        stick 2 1 0
        until GameState GameStateMenu 30
        choose play
        autoplay on
        until LevelState LevelStateHealth 300
    )"));
    EXPECT_TRUE(game.has("texts", "track"));
}

TEST_F(InterruptionTest, APauseInTheLastMomentsOfTheGameEndsWithPlay) {
    ASSERT_TRUE(game.startLevel(Constants::NumGameLevels));
    ASSERT_TRUE(game.run("autoplay on \n until LevelState LevelStateBonus 400"));
    // Single passes stop the game at the very moment when the last level asks for its tally. The
    // bound of 9000 passes turns a level that never ends into a failure.
    for (int pass = 0; game.game().constants.DesiredLevelState != LevelStateHealth; ++pass) {
        ASSERT_TRUE(pass < 9000 && game.run("run 1"));
    }
    ASSERT_TRUE(game.run(std::string(kLetGo) + "back \n until GameState GameStateComplete 3"));
    // Letting go and the back button both ask for a pause here, yet the end of the game has to
    // come through, with neither the pause nor the silence left over.
    EXPECT_EQ(game["mPaused"], false);
    EXPECT_FALSE(isMusicPaused());
}

}  // namespace
}  // namespace lumenfold
