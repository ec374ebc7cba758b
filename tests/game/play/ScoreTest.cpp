/*
 * Drives the score display through a simulated game and compares what the player would see with
 * what the rules have booked. The fixture starts a game; a test then changes the shared constants,
 * reports hits, scratches or awards to the score, and lets passes run at 30 a second. Those passes
 * matter, because texts, bars and the loss of a multiplier follow with a delay.
 */
#include "game/play/score/Score.h"

#include <gmock/gmock.h>

#include "support/play/TestPlay.h"

namespace lumenfold {
namespace {

class ScoreTest : public testing::Test, protected test::TestPlay {
protected:
    ScoreTest() { startGame(); }

    const ScoreRules& Rules() const { return score.Rules(); }

    // The cast cuts to whole passes: 0.17 seconds make 5 of them (5.1) and 0.14 seconds make 4
    // (4.2).
    void UpdateFor(double seconds, double intensity = 0.0) {
        play(static_cast<int>(seconds * 30.0), [&] { score.Update(intensity); });
    }

    void EnterLevel(int level) {
        constants.CurrentGameLevel = level;
        score.SetNumBitsToBuildState();
    }

    static long CountVisible(const auto& props) {
        return std::count_if(props.begin(), props.end(),
                             [](const host::Prop& prop) { return prop.isVisible(); });
    }
};

TEST_F(ScoreTest, AHitIsWorthMoreWithTheMultiplierAndShowsAMomentLater) {
    score.IncMultiplier();
    score.GoodHit(2);
    UpdateFor(0.1);
    // A hit pays 1000 plus 250 for each step of the multiplier above 1, whatever its number of
    // bits: 2 bits at x2 give 1250, not 2500.
    EXPECT_EQ(Rules().TargetScore(), 1250);
    EXPECT_EQ(Rules().NumBitsHit(), 2.0);
    EXPECT_EQ(score.ShownScore(), 0);

    UpdateFor(0.2);
    EXPECT_EQ(score.Columns().Columns()[1].Text(), "00001250");
    EXPECT_THAT(score.MultiplierRows().Rows()[0].Text(), testing::StartsWith("x2"));
    EXPECT_EQ(CountVisible(score.MultiplierRows().Rows()[0]), 2);
}

TEST_F(ScoreTest, TheMultiplierStopsAt99AndTheScoreWraps) {
    constants.UseParticleEffects = false;
    for (int raise = 0; raise < 120; ++raise) {
        score.IncMultiplier();
    }
    EXPECT_EQ(score.Multiplier(), 99);
    for (int hit = 0; hit < 3922; ++hit) {
        score.GoodHit(1);
    }
    // At x99 a hit pays 1000 + 98 * 250 = 25,500. After 3921 hits the score is 99,985,500; one
    // more passes 99,999,999, which is taken off and leaves 11,001.
    EXPECT_EQ(Rules().TargetScore(), 3922 * 25'500 - 99'999'999);
    EXPECT_THAT(reports.achievements, testing::ElementsAre(testing::Key("LA_HighMultiplier"),
                                                           testing::Key("LA_HighScore")));
}

TEST_F(ScoreTest, ALossTakesASecondAndUndoesARaiseMadeMeanwhile) {
    score.IncMultiplier();
    score.ClearMultiplier();
    score.ClearMultiplier();
    EXPECT_EQ(countEffects("MultiplierDeath"), 2);
    score.IncMultiplier();
    UpdateFor(0.9);
    // The loss is still pending here, so the raise counts from 2 to 3 while HasMultiplier already
    // says no. After a full second the loss lands and sets 1, raise included.
    EXPECT_EQ(score.Multiplier(), 3);
    EXPECT_FALSE(score.HasMultiplier());
    UpdateFor(0.2);
    EXPECT_EQ(score.Multiplier(), 1);
    EXPECT_EQ(CountVisible(score.MultiplierRows().Rows()[1]), 0);
}

TEST_F(ScoreTest, ScratchesCostMoreOnLaterLevelsUntilTheGameIsOver) {
    // Five fifths leave a trace in floating point, so it takes a sixth scratch.
    for (const auto& [level, scratches] : {std::pair(1, 20), {2, 11}, {3, 7}, {4, 6}, {10, 6}}) {
        score.InitForIntro();
        startGame();
        EnterLevel(level);
        int count = 0;
        for (; constants.DesiredGameState != GameStatePost; ++count) {
            score.BadHit();
        }
        EXPECT_EQ(count, scratches) << "level " << level;
        EXPECT_EQ(Rules().Health(), 0.0);
    }
}

TEST_F(ScoreTest, LowHealthBlinksUntilAnAwardLiftsIt) {
    const auto blinkingPasses = [this] {
        int count = 0;
        play(32, [&] {
            score.Update(0.0);
            count += score.IsScoreShowingWarning() ? 1 : 0;
        });
        return count;
    };
    EnterLevel(4);
    // Passes are watched before each scratch, so this covers health of 1, 0.8, 0.6 and 0.4 without
    // a warning. The fourth scratch leaves a fifth, and the warning then shows in half of the 32
    // passes.
    for (int scratch = 0; scratch < 4; ++scratch) {
        EXPECT_EQ(blinkingPasses(), 0);
        score.BadHit();
    }
    EXPECT_EQ(blinkingPasses(), 16);
    score.AddHealthForLevelComplete(0.3);
    EXPECT_EQ(blinkingPasses(), 0);
}

TEST_F(ScoreTest, TheQuotaIsCappedAndNotCountedInTheChorusOrInFullMix) {
    constants.LevelState = LevelStateBonus;
    score.GoodHit(1);
    constants.LevelState = LevelStateStart;
    constants.FullMixMode = true;
    score.GoodHit(1);
    constants.FullMixMode = false;
    EXPECT_EQ(Rules().TargetScore(), 2000);

    // Had the two hits above counted towards the quota, these 34 would make 36, which is enough
    // for the build state, as the second check shows.
    score.GoodHit(34);
    EXPECT_FALSE(score.ShouldEnterBuildState());
    score.GoodHit(2);
    EXPECT_TRUE(score.ShouldEnterBuildState());

    score.SetNumBitsHitFromPercentage(0.5);
    play();
    EXPECT_EQ(CountVisible(score.Counter().RightMarks()), 17);
}

TEST_F(ScoreTest, TheStatusLineShowsTheVersesProgress) {
    struct Case {
        int level;
        int hits;
        const char* text;
    };
    // Percentages are cut to whole numbers: 3 hits of a quota of 35 are 8.57 and show as 8. The 29
    // hits of the last case show as 58, which fits a quota of 50.
    for (const Case& expected : {Case{1, 3, "verse..8("}, Case{1, 35, "complete!"},
                                 Case{Constants::HardHoldLevel, 29, "verse.58("}}) {
        EnterLevel(expected.level);
        score.UpdateVerseTextForGameState();
        score.GoodHit(expected.hits);
        score.Update(0.0);
        EXPECT_EQ(score.Status().Text(), expected.text);
    }
}

TEST_F(ScoreTest, TheBuildTextAlternatesFasterWithTheMusic) {
    constants.LevelState = LevelStateBuild;
    score.UpdateVerseTextForGameState();
    UpdateFor(1.9, 0.9);
    EXPECT_EQ(score.Status().Text(), "lume.....");
    UpdateFor(0.17, 0.9);
    EXPECT_EQ(score.Status().Text(), "....nfold");
    UpdateFor(0.14, 0.9);
    EXPECT_EQ(score.Status().Text(), "lume.....");
}

TEST_F(ScoreTest, HealthBeyondOneBarShowsABackgroundAndStars) {
    struct Case {
        double health;
        double fill;
        int stars;
    };
    // Full bars below the current one turn into stars: 2.5 is two stars and half a bar, but
    // exactly 2.0 is still one star and a full bar. The row ends at six stars, although 8.0 would
    // call for seven.
    for (const Case& expected : {Case{1.0, 1.0, 0}, Case{1.5, 0.5, 1}, Case{2.0, 1.0, 1},
                                 Case{2.5, 0.5, 2}, Case{8.0, 1.0, 6}}) {
        // Half of an award reaches the health, so twice the missing amount is passed: 1.0 lifts it
        // from 1.0 to 1.5.
        score.AddHealthForLevelComplete(2.0 * (expected.health - Rules().Health()));
        UpdateFor(23.0);
        EXPECT_NEAR(score.Health().Bar().scale().x, 0.79 * 648.0 * expected.fill, 1e-6);
        EXPECT_EQ(score.Health().Background().isVisible(), expected.health > 1.0);
        EXPECT_EQ(CountVisible(score.Health().Stars()), expected.stars);
    }
    score.SetScoreVisible(false);
    play();
    EXPECT_FALSE(score.Health().Bar().isVisible());
}

TEST_F(ScoreTest, GoodHitsFlyToTheNewestMarkOfEachHalfInTurn) {
    score.GoodHit(10);
    UpdateFor(1.0);
    // Asking for the target switches sides, so the order of these two calls matters. After ten
    // bits the newest mark of a half has index 9.
    EXPECT_EQ(score.GetBitHitTargetProp().location(), score.Counter().RightMarks()[9].location());
    EXPECT_EQ(score.GetBitHitTargetProp().location(), score.Counter().LeftMarks()[9].location());
}

TEST_F(ScoreTest, TheColumnsSwingOutOfSightAndBackWhateverATutorialDoesMeanwhile) {
    // The bursts with which the charges lit up are over by then.
    UpdateFor(5.0);
    const test::Picture facing = screen.render();

    score.SetScoreRotation(110.0, 220.0);
    UpdateFor(0.6);
    // Showing the display again while it is turned away must not bring the columns back into view.
    score.SetScoreVisible(false);
    score.SetScoreVisible(true);
    for (const BlockWord& column : score.Columns().Columns()) {
        EXPECT_EQ(CountVisible(column), 0);
    }

    score.SetScoreRotation(0.0, 220.0);
    UpdateFor(0.6);
    EXPECT_TRUE(screen.render() == facing);
}

TEST_F(ScoreTest, TheDisplaySlidesInAndLeavesNothingOnTheScreenAfterGameOver) {
    // The bursts with which the charges lit up are over by then.
    play(150);
    const test::Picture empty = screen.render();
    score.GoodHit(10);
    constants.UseParticleEffects = false;
    while (score.Multiplier() < 88) {
        score.IncMultiplier();
    }
    UpdateFor(1.0);
    const Vec2 inBar{0.0, -324.0 + 0.04 * 648.0};
    EXPECT_THAT(screen.render().fromCenter(inBar), test::IsColor(constants.Color2));

    constants.GameState = GameStatePost;
    score.InitForPost();
    // No pass runs after InitForPost, so it has to take everything down at once for the pictures
    // to match.
    EXPECT_TRUE(screen.render() == empty);
}

}  // namespace
}  // namespace lumenfold
