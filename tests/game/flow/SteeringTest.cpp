/*
 * Drives the game through short scripts and checks what the sticks do to the cursors, the camera
 * and the balance of the music. A script sets a stick and runs passes, then the test reads the
 * state straight from the game through SteeredGame. Stick values stay in force over later passes,
 * so the order of the script lines matters. The menu's escape handling and the touch bot are
 * tested on the same fixture.
 */
#include <cmath>
#include <span>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "base/Math.h"
#include "host/audio/Format.h"
#include "support/playtest/Playtest.h"

namespace lumenfold {
namespace {

/// A game with a look at the camera and at what the music sounds like.
struct SteeredGame {
    const GameInput& firstInput() { return game.game().rules.Controls().Inputs()[0]; }
    Vec3 camera() { return game.game().scene.renderer.mGameCamera.location(); }

    /// The loudness of the right ear over that of the left, for the music of the next passes.
    double rightOverLeft(int passes) {
        double left = 0.0;
        double right = 0.0;
        // The tap adds up the squares of the samples, so the result is the root of an energy
        // ratio: four times the energy on the right gives 2.
        game.session().sound.setTap([&](std::span<const host::Frame> block) {
            for (const host::Frame& frame : block) {
                left += frame.left * frame.left;
                right += frame.right * frame.right;
            }
        });
        const bool hasRun = game.run("run " + std::to_string(passes));
        // The tap refers to the local sums, so it must go before the function returns, even after
        // a failed run. That is why the result of the run is kept and checked afterwards.
        game.session().sound.setTap({});
        EXPECT_TRUE(hasRun);
        EXPECT_GT(left + right, 0.0) << "the music is silent";
        return std::sqrt(right / left);
    }

    test::Playtest game;
};

struct SteeringTest : testing::Test, SteeredGame {};

TEST_F(SteeringTest, AHeldStickHasASpeedLimitAndAFreshOneJumps) {
    ASSERT_TRUE(game.run("stick 1 -1 0 \n run 1 \n stick 1 1 0 \n run 1"));
    const double radius = game.game().constants.GameRingRadius;
    // The first deflection puts the cursor at -radius at once. Reversing the stick then moves it
    // by one sixth of the radius in a pass, so it stands at -5/6 of the radius.
    EXPECT_NEAR(firstInput().mX, -radius + 5.0 * radius / 30.0, 1e-6);

    ASSERT_TRUE(game.run("stick 1 0.1 -0.1 \n run 1"));
    EXPECT_TRUE(firstInput().IsReleased()) << "the edge of the dead zone is no deflection";

    // The release in the step before makes this deflection a fresh one, which jumps all the way.
    // The dead zone works by axis: 0.09 counts as zero although the other axis is at its full 1.
    ASSERT_TRUE(game.run("stick 1 0.09 1 \n run 1"));
    EXPECT_EQ(firstInput().Position(), (Vec2{0.0, radius}));
}

TEST_F(SteeringTest, InAPointLevelTheSticksPushCursorsAndTheCameraSwingsAway) {
    ASSERT_TRUE(game.skipToLevel(Constants::PointHorizLevel));
    ASSERT_TRUE(game.run("stick 1 1 0 \n stick 2 1 0 \n run 240"));
    const double distance = game.game().scene.renderer.mGameCameraZDistance;
    EXPECT_EQ(firstInput().mX, game.game().constants.ValidDrawHalfWidth);
    EXPECT_NEAR(camera().x, -0.5 * distance, 1e-6);

    ASSERT_TRUE(game.run("set DesiredGameState GameStatePost \n run 30"));
    EXPECT_EQ(camera(), Vec3(0.0, 0.0, distance));
}

TEST(Steering, ASidewaysTiltPansTheMusicTowardTheSticksExceptOnTheLastLevel) {
    struct Case {
        int level;
        double stickX;
        /// Of the music once the camera has swung away: right over left.
        double leastBalance;
        double mostBalance;
    };
    // The first two cases mirror each other: at least 4 to the right, at most 1/4 to the left. The
    // upper bound of 1e9 still rejects an entirely silent left ear, for which the ratio would be
    // infinite.
    for (const Case& each : {Case{Constants::PointHorizLevel, 1.0, 4.0, 1e9},
                             Case{Constants::PointHorizLevel, -1.0, 0.0, 0.25},
                             Case{Constants::NumGameLevels, 1.0, 0.5, 2.0}}) {
        SCOPED_TRACE(testing::Message() << "level " << each.level << ", stick " << each.stickX);
        SteeredGame steering;
        ASSERT_TRUE(each.level == Constants::NumGameLevels ? steering.game.startLevel(each.level)
                                                           : steering.game.skipToLevel(each.level));
        ASSERT_TRUE(steering.game.run(
            fmt::format("stick 1 {0} 0 \n stick 2 {0} 0 \n run 240", each.stickX)));
        EXPECT_LT(steering.camera().x * each.stickX, 0.0) << "the camera swings away";
        const double balance = steering.rightOverLeft(15);
        EXPECT_GE(balance, each.leastBalance);
        EXPECT_LE(balance, each.mostBalance);
    }
}

TEST_F(SteeringTest, APagedScreenMovesTheCameraInAndBackOut) {
    ASSERT_TRUE(game.run("choose credits"));
    const double distance = game.game().scene.renderer.mGameCameraZDistance;
    EXPECT_NEAR(camera().z, distance * (1.0 - 2.0 / 30.0), 1e-6);

    ASSERT_TRUE(game.run("run 10"));
    // Twelve steps of 1/30 would reach 0.6 of the distance, so 0.65 shows that the move stops at
    // its goal.
    EXPECT_NEAR(camera().z, 0.65 * distance, 1e-6);

    ASSERT_TRUE(game.run("back \n until GameState GameStateMenu 1 \n run 10"));
    EXPECT_NEAR(camera().z, distance, 1e-6);
}

TEST_F(SteeringTest, TheEscapeHandlerWalksInToTheMenuAndUpFromItsSecondPage) {
    // The bound of 300 passes ends the loop if the menu is not reached, and the assertion after it
    // then fails.
    for (int pass = 0; pass < 300 && game["GameState"] != "GameStateMenu"; ++pass) {
        ASSERT_TRUE(game.run("run 1"));
        game.game().rules.HandleEsc();
    }
    ASSERT_EQ(game["GameState"], "GameStateMenu");

    ASSERT_TRUE(game.run("choose options"));
    game.game().rules.HandleEsc();
    ASSERT_TRUE(game.run("run 1"));
    EXPECT_EQ(game.game().rules.States().Menu().Depth(), mMenuDepthMenu);
}

TEST_F(SteeringTest, TheTouchBotPlaysByItself) {
    ASSERT_TRUE(game.run("set TouchBotEnabled on \n until GameState GameStateInGame 20"));
    EXPECT_TRUE(game.run("until LevelState LevelStateBuild 60"));
}

}  // namespace
}  // namespace lumenfold
