/*
 * Plays whole patterns through the game's passes and checks how notes, slices, score, reports and
 * the pattern's state change together. The fixture starts a game with the beam lying from left to
 * right. A test queues notes with startPattern(), moves the beam with placeBeam() or the sticks,
 * and lets passes go by before it looks. Times are chosen to fall just before and just after an
 * event, so a change to the entry time, the frame rate or the order of work in a pass can break
 * several tests at once.
 */
#include "game/play/patterns/PatternManager.h"

#include <gmock/gmock.h>

#include "base/Math.h"
#include "support/play/TestPlay.h"

namespace lumenfold {
namespace {

constexpr Vec2 kLeft{-1.0, 0.0};
constexpr Vec2 kRight{1.0, 0.0};
constexpr Vec2 kUp{0.0, -1.0};
constexpr Vec2 kDown{0.0, 1.0};
/// Notes on the beam as it lies at first, and away from it.
constexpr Vec2 kOnBeam{0.3, 0.0};
constexpr Vec2 kAway{0.0, -0.6};
/// At 30 passes a second: one to fire, 23 to enter, and one for the beam test that follows.
constexpr int kPassesToFirstHit = 25;

class PatternManagerTest : public testing::Test, protected test::TestPlay {
protected:
    PatternManagerTest() {
        startGame();
        placeBeam(kLeft, kRight);
    }

    PatternState State() const { return patterns.Scheduler().State(); }
    const Bit& Note(int index = 0) const { return patterns.Bits()[index]; }

    // Setting the type does not switch the mode by itself; the pass that follows notices the
    // change.
    void EnterPointMode() {
        patterns.SetPatternType(PatternTypePointHoriz);
        pass();
    }
};

TEST_F(PatternManagerTest, TheLastGoodNoteEndsAFlawlessPatternOnTheSamePass) {
    // One scratch is on the screen and the other is still four seconds away. Neither holds the
    // pattern back once the good note is struck, and both are gone on that pass.
    startPattern(
        9.0,
        {{.at = kOnBeam}, {.kind = BitTypeBad, .at = kAway}, {.kind = BitTypeBad, .delay = 4.0}});
    pass(kPassesToFirstHit - 1);
    EXPECT_EQ(score.Rules().TargetScore(), 0) << "a note cannot be hit while it enters";

    pass();
    EXPECT_EQ(score.Rules().TargetScore(), 1000);
    EXPECT_EQ(State(), PatternStateFanfare);
    EXPECT_EQ(score.Multiplier(), 2);
    EXPECT_EQ(reports.perfectPatterns, 1);
    EXPECT_EQ(patterns.NumPatternsPerfect(), 1);
    EXPECT_EQ(countNotes(BitTypeFanFare), 1);
    EXPECT_EQ(countNotes(BitTypeBad), 0);
    EXPECT_EQ(countEffects("ScratchShards"), 1);
    EXPECT_THAT(audio.played,
                testing::ElementsAre("Zelkan/SFX/NoteHit", "Zelkan/SFX/PatternComplete"));

    passFor(0.55);
    EXPECT_EQ(State(), PatternStateStandard);
    EXPECT_EQ(countNotes(BitTypeFanFare), 0);
    EXPECT_THAT(patterns.PatternStem(), testing::StartsWith("intro"));
    EXPECT_THAT(complaints(), testing::IsEmpty());
}

TEST_F(PatternManagerTest, ScratchesUnderTheBeamCostOnceAndThePatternRunsOutItsClock) {
    // The multiplier is raised first, so that the failed pattern has one to lose.
    score.IncMultiplier();
    startPattern(2.0, {{.at = kOnBeam},
                       {.kind = BitTypeBad, .at = -kOnBeam, .lifetime = 0.3},
                       {.kind = BitTypeBad, .lifetime = 0.3},
                       {.at = kAway, .lifetime = 0.5}});
    pass(kPassesToFirstHit);
    EXPECT_DOUBLE_EQ(score.Rules().Health(), 0.95);
    EXPECT_EQ(countNotes(BitTypeBad), 1);
    EXPECT_EQ(countNotes(BitTypeFreeze), 0) << "a scratch takes the struck notes away";

    // The clock runs for 2.0 s plus 0.75 s for entering. These passes bring the time to 2.63 s,
    // and the next six to 2.83 s, so the failure falls between the two checks.
    passFor(1.8);
    EXPECT_EQ(State(), PatternStateStandard);
    passFor(0.2);
    EXPECT_EQ(State(), PatternStateFail);
    EXPECT_DOUBLE_EQ(score.Rules().Health(), 0.95);
    EXPECT_EQ(reports.lostMultipliers, 1);
    EXPECT_EQ(patterns.NumPatternsAttempted(), 1);
    EXPECT_EQ(patterns.NumPatternsPerfect(), 0);
}

TEST_F(PatternManagerTest, ClearingTheScreenPullsGoodNotesForwardButNotScratches) {
    startPattern(9.0, {{.at = kOnBeam},
                       {.at = kAway, .delay = 3.0, .lifetime = 1.0},
                       {.kind = BitTypeBad, .at = -kAway, .delay = 3.0}});
    // Striking the first note empties the screen on the pass before the last of these. The second
    // good note, due at 3 s, is brought in at once, while the scratch keeps its own time.
    pass(kPassesToFirstHit + 1);
    EXPECT_TRUE(Note(1).CanBeDestroyed());
    EXPECT_EQ(countNotes(BitTypeBad), 0);

    // It still goes at 3 + 0.75 + 1 seconds, and spoils the pattern then.
    passFor(3.7);
    // It is about 4.57 s now, before the 4.75 s at which the note goes; nine more passes make 4.87
    // s.
    EXPECT_EQ(countNotes(BitTypeGood), 1);
    EXPECT_TRUE(patterns.Scheduler().IsFlawless());
    passFor(0.3);
    EXPECT_EQ(countNotes(BitTypeGood), 0);
    EXPECT_FALSE(patterns.Scheduler().IsFlawless());
}

TEST_F(PatternManagerTest, AMovingNoteIsStruckWhereItMeetsTheBeamAndStaysThere) {
    // The first note moves from -0.6 by 1.2, so it meets the beam halfway, at y = 0. The second
    // stays out of reach and keeps the pattern from being completed, which would end the first
    // note's frozen state.
    startPattern(9.0, {{.at = kAway, .lifetime = 2.0, .travel = {0.0, 1.2}}, {.at = kAway}});
    passFor(1.5);
    EXPECT_EQ(Note().Type(), BitTypeGood);
    passFor(2.0);
    EXPECT_EQ(Note().Type(), BitTypeFreeze);
    EXPECT_NEAR(Note().GetCurrentPos().y, 0.0, Note().HalfWidth());
}

TEST_F(PatternManagerTest, AHoldNoteLosesOnlyTheTimeThatTheBeamIsAway) {
    startPattern(9.0, {{.kind = BitTypeHold, .at = {0.6, 0.0}}});
    pass(kPassesToFirstHit + 14);
    EXPECT_NEAR(Note().HoldTimer(), 0.25, 1e-9);

    placeBeam(kUp, kDown);
    pass(5);
    placeBeam(kLeft, kRight);
    // While the beam is away the timer climbs back by as much time as has passed, not to its full
    // length. It stands at about 0.417 s, or 12.5 passes, so the note is still a hold after 13 and
    // turns on the 14th.
    EXPECT_NEAR(Note().HoldTimer(), 0.25 + 5.0 / 30.0, 1e-9);
    pass(13);
    EXPECT_EQ(Note().Type(), BitTypeHold);
    pass();
    EXPECT_EQ(Note().Type(), BitTypeFanFare);
}

TEST_F(PatternManagerTest, AResizeKeepsAHoldNoteAtTheHoldSizeAndInItsPlace) {
    startPattern(9.0, {{.kind = BitTypeHold, .at = kAway}});
    passFor(1.0);
    screen.resize({1920, 1080});
    // The expected size and place are worked out from 972, which is 0.9 of the new height of 1080.
    EXPECT_DOUBLE_EQ(Note().Width(), 0.075 * 972.0);
    EXPECT_NEAR(Note().GetCurrentPos().y, kAway.y * 0.35 * 972.0, 1e-6);
}

TEST_F(PatternManagerTest, ASpinCutsTheSlicesThatItPassesTheOneOnTheSeamToo) {
    constants.ThrowUnlocked = true;
    startPattern(9.0, {{.kind = BitTypeSlice, .sector = 0},
                       {.kind = BitTypeSlice, .sector = 8},
                       {.kind = BitTypeSlice, .sector = 1}});
    placeBeam(kLeft, kUp);
    // Five steps of 0.2 radians bring the second charge from straight up to about -0.57, still
    // short of angle zero. The cuts at sectors 0 and 1 therefore come after the stick is let go.
    for (int step = 1; step <= 5; ++step) {
        steer(kLeft, Vec2::polar(-Math::halfPi + 0.2 * step));
        pass();
    }
    steer(kLeft, {});
    pass(7);
    EXPECT_TRUE(patterns.Slices()[0].IsCut());
    EXPECT_FALSE(patterns.Slices()[1].IsCut()) << "a charge that is steered cuts nothing";
    EXPECT_TRUE(patterns.Slices()[2].IsCut());
    pass(10);
    EXPECT_EQ(audio.timesPlayed("Slice"), 3);
    EXPECT_EQ(State(), PatternStateFanfare);
}

TEST_F(PatternManagerTest, ASliceThatRunsOutUncutSpoilsThePattern) {
    startPattern(9.0, {{.kind = BitTypeSlice, .lifetime = 1.0}});
    passFor(0.9);
    EXPECT_TRUE(patterns.Scheduler().IsFlawless());
    // The slice is over by 1.1 s, so its lifetime of 1.0 s is not stretched by the 0.75 s that
    // notes take to enter.
    passFor(0.2);
    EXPECT_FALSE(patterns.Scheduler().IsFlawless());
}

TEST_F(PatternManagerTest, APointNoteWantsExactlyItsNumberOfInputs) {
    for (const int touches : {1, 2}) {
        EnterPointMode();
        startPattern(9.0, {{.at = kAway}}, {.touches = touches});
        const double counted = score.Rules().NumBitsHit();
        // The wrong number of inputs comes first: two on the note when it wants one, or one when
        // it wants two. The second placement then gives the right number, and the hit counts once
        // for each touch.
        placeBeam(kAway, touches == 1 ? kAway : kDown);
        passFor(1.0);
        EXPECT_EQ(Note().Type(), BitTypePoint);

        placeBeam(kAway, touches == 1 ? kDown : kAway);
        EXPECT_EQ(Note().Type(), BitTypeFanFare);
        EXPECT_EQ(score.Rules().NumBitsHit(), counted + touches);
    }
}

TEST_F(PatternManagerTest, APatternThatFailsToLoadIsNeitherLongNorPerfectAndPlayGoesOn) {
    // Lengthening adds 999 seconds, so if it were applied to this empty pattern, the next one
    // could not start within the 1.5 s below.
    patterns.StartPattern({.stem = "missing", .madeLong = true});
    EXPECT_THAT(complaints(),
                testing::ElementsAre(testing::HasSubstr("Data/Patterns/missing.txt")));
    passFor(1.5);
    EXPECT_EQ(patterns.NumPatternsAttempted(), 1);
    EXPECT_EQ(patterns.NumPatternsPerfect(), 0);
    EXPECT_EQ(patterns.PatternStem(), "intro0");
}

TEST_F(PatternManagerTest, ThePointModeIsLeftEvenIfTheTypeIsSetTwiceBetweenChecks) {
    EnterPointMode();
    passFor(0.6);
    EXPECT_TRUE(charges.IsBeamHidden());
    EXPECT_FALSE(ring.RingBatch().shapes().back().visible);
    EXPECT_EQ(reports.clockAlpha, 1.0);
    EXPECT_EQ(constants.GameCameraTiltDesiredMode, GameCameraTiltModeTiltHoriz);

    patterns.SetPatternType(PatternTypeStandard);
    // The second change hides that the type before it was also outside the point mode, so the next
    // check has to go by the mode in force, not by the previous type.
    patterns.SetPatternType(PatternTypeLearnHold);
    const double timeLeft = patterns.Queue().TimeLeft();
    pass();
    EXPECT_FALSE(charges.IsBeamHidden());
    EXPECT_TRUE(ring.RingBatch().shapes().back().visible);
    EXPECT_EQ(reports.clockAlpha, 0.0);
    EXPECT_EQ(constants.GameCameraTiltDesiredMode, GameCameraTiltModeNone);
    // Leaving the mode delays the pattern by one second. The tolerance covers the pass just
    // played, which takes 1/30 s off.
    EXPECT_NEAR(patterns.Queue().TimeLeft(), timeLeft + 1.0, 0.05);
}

TEST_F(PatternManagerTest, AGameThatEndedInThePointModeDoesNotDelayTheNext) {
    const double usualStart = patterns.Queue().Duration();
    EnterPointMode();
    // The reset has to forget the point mode too, or the next game would count as leaving it and
    // start a second late.
    patterns.Reset();
    startGame();
    pass();
    EXPECT_EQ(patterns.Queue().Duration(), usualStart);
}

TEST_F(PatternManagerTest, RecordsBeyondThePoolAreDropped) {
    // The pattern ends at once but its 15 notes live on for nine seconds and fill the pool. The
    // next pattern's records find no room, and are used up rather than kept waiting.
    startPattern(0.1, std::vector<test::TestNote>(15, {.at = kAway, .lifetime = 9.0}));
    passFor(3.0);
    EXPECT_EQ(countNotes(BitTypeGood), 15);
    EXPECT_FALSE(patterns.Queue().Slots()[0].mEnabled);
}

TEST_F(PatternManagerTest, NotesSlicesAndTheBeamAreDrawnInThePalette) {
    startPattern(9.0, {{.at = kAway},
                       {.kind = BitTypeHold, .at = {0.5, 0.5}},
                       {.kind = BitTypeSlice, .sector = 4}});
    passFor(1.0);
    const test::Picture picture = screen.render();
    const double radius = constants.GameRingRadius;
    EXPECT_THAT(picture.fromCenter(kAway * radius), test::IsColor(constants.Color2));
    EXPECT_THAT(picture.fromCenter(Vec2{0.5, 0.5} * radius), test::IsColor(constants.Color2));
    EXPECT_THAT(picture.fromCenter(kOnBeam * radius), test::IsColor(constants.Color1));
    // This point is about 42 pixels below the centre, and the background point after it about 136.
    EXPECT_THAT(picture.fromCenter({0.0, 0.065 * 648.0}), test::IsColor(constants.Color1));
    EXPECT_THAT(picture.fromCenter({0.0, 0.6 * radius}), test::IsColor(constants.BGColor));
}

}  // namespace
}  // namespace lumenfold
