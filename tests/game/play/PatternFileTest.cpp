/*
 * Checks how pattern text becomes records, how the queue turns those into timed slots, and how
 * game speed is worked out. The parser tests look at the records directly. The queue tests write a
 * file to the test host, load it by its stem, and read the slots. Loading applies the speed, and
 * later calls lengthen, delay or share out touches among the notes already queued.
 */
#include "game/play/patterns/PatternFile.h"

#include <set>

#include <gmock/gmock.h>

#include "game/play/patterns/PatternQueue.h"
#include "library/assets/File.h"
#include "support/TestCore.h"

namespace lumenfold {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

// The fields include kind, sector and delay, then start x and y, destination x and y, and the
// lifetime at the end. A number before the records gives the pattern's length.
constexpr std::string_view kGoodRecord = "0 0 1 0.1 0.2 0.1 0.2 0 3\n";

std::string FileOf(int records) {
    std::string text = "4\n";
    while (records-- > 0) {
        text += kGoodRecord;
    }
    return text;
}

class PatternQueueTest : public testing::Test {
protected:
    // The reset drops the notes of an earlier load, so a slot that is enabled afterwards comes
    // from this text.
    bool Load(std::string_view text, GameSpeed speed = {}) {
        mHost.write("Data/Patterns/test.txt", text);
        mQueue.ResetQueue();
        return mQueue.LoadPattern("test", speed);
    }

    std::vector<int> Touches(int notes, int budget) {
        Load(FileOf(notes));
        mQueue.ConfigPatternForPoint(budget, mHost.core.random);
        std::vector<int> touches;
        for (const BitQueueSlot& slot : mQueue.Slots().first(notes)) {
            touches.push_back(slot.mOrientation);
        }
        return touches;
    }

    test::TestCore mHost;
    CVCommon::File mFile{mHost.core.files, mHost.core.log, "Linux"};
    PatternQueue mQueue{mFile, mHost.core.log};
};

TEST(PatternFileTest, TakesAnyWhiteSpaceAndDropsARecordCutShort) {
    const auto file =
        PatternFile::Parse("\t+4.5\r\n2 99\v0.5 -0.1 .2\f0.3 -0.4 7 1.5 6 15 0 0 0 0 0 0 2\n0 0 1");
    ASSERT_TRUE(file) << file.reason();
    EXPECT_EQ(file->Length(), 4.5);
    EXPECT_TRUE(file->IsCutShort());
    ASSERT_EQ(file->Records().size(), 2U);
    const PatternRecord& hold = file->Records()[0];
    EXPECT_EQ(hold.kind, BitTypeHold);
    EXPECT_EQ(hold.start, (Vec2{-0.1, 0.2}));
    EXPECT_EQ(hold.destination, (Vec2{0.3, -0.4}));
    EXPECT_EQ(hold.lifetime, 1.5);
    EXPECT_EQ(file->Records()[1].sector, 15);
}

TEST_F(PatternQueueTest, AMalformedFileGivesOneErrorAndQueuesNothing) {
    // Kinds are not rounded, sectors run from 0 to 15, and numbers that a double can hold may
    // still be refused, such as 1e308 or a lifetime of 1e-308.
    const std::pair<std::string, const char*> cases[] = {
        {" \n", "empty"},
        {"four", "\"four\" is not a number"},
        {FileOf(1) + "0 0 1 nan 0 0 0 0 3", "record 2: \"nan\" is not a number"},
        {"4  3 0 1 0 0 0 0 0 3", "unknown kind 3"},
        {"4  0.5 0 1 0 0 0 0 0 3", "unknown kind 0.5"},
        {"4  6 16 1 0 0 0 0 0 3", "sector 16"},
        {"4  6 -1 1 0 0 0 0 0 3", "sector -1"},
        {"4  0 0 1 0 0 0 0 0 0", "lifetime 0"},
        {"4  0 0 1 0 0 0.1 0 0 1e-308", "lifetime 1e-308"},
        {"4  0 0 1 1e308 0 0 0 0 3", "\"1e308\" is too large"},
        {FileOf(16), "more than 15 records"},
    };
    for (const auto& [text, reason] : cases) {
        // Clearing the log lets the check below demand exactly one complaint for each case.
        mHost.lines.clear();
        EXPECT_FALSE(Load(text)) << text;
        EXPECT_THAT(mHost.complaints(),
                    ElementsAre(AllOf(HasSubstr("Data/Patterns/test.txt"), HasSubstr(reason))));
        EXPECT_FALSE(mQueue.Slots()[0].mEnabled) << text;
    }
    EXPECT_TRUE(Load(FileOf(15)));
}

TEST_F(PatternQueueTest, TheSpeedAtLoadingDividesEveryTime) {
    ASSERT_TRUE(Load(FileOf(1), GameSpeed::ForLevel(10, 1.0)));
    const BitQueueSlot& slot = mQueue.Slots()[0];
    // The speed here is 2.5: the delay of 1 becomes 0.4, and the lifetime of 3 becomes 1.2. The
    // length of 4 gives 1.6, and the time left is 0.2 more than that.
    EXPECT_DOUBLE_EQ(mQueue.TimeLeft(), 1.8);
    EXPECT_DOUBLE_EQ(slot.mBitDelay, 0.4);
    EXPECT_DOUBLE_EQ(slot.mEnterTimer, 0.2);
    EXPECT_DOUBLE_EQ(slot.mLifetime, 1.2);

    mQueue.MakePatternLong();
    mQueue.DelayPattern(1.0);
    // Making the pattern long adds 999 to its duration and to the lifetime, and the delay adds 1
    // to the duration and to the note's delay: 1.8 + 999 + 1 = 1001.8.
    EXPECT_DOUBLE_EQ(mQueue.Duration(), 1001.8);
    EXPECT_DOUBLE_EQ(slot.mBitDelay, 1.4);
    EXPECT_DOUBLE_EQ(slot.mLifetime, 1000.2);
}

TEST_F(PatternQueueTest, TouchesAreDealtOneOrTwoToANoteWithinTheBudget) {
    std::set<std::vector<int>> deals;
    for (int trial = 0; trial < 30; ++trial) {
        // Each note wants at least one touch, even if the budget is smaller than the number of
        // notes, and at most two, even if some of the budget is left over.
        EXPECT_THAT(Touches(3, 1), ElementsAre(1, 1, 1));
        EXPECT_THAT(Touches(1, 3), ElementsAre(2));
        deals.insert(Touches(2, 3));
    }
    // A set is sorted, so the two deals have a fixed order here. With 30 trials both are all but
    // sure to turn up.
    EXPECT_THAT(deals, ElementsAre(ElementsAre(1, 2), ElementsAre(2, 1)));
}

TEST(GameSpeedTest, FollowsTheLevelsBandOrTheTimePlayed) {
    EXPECT_DOUBLE_EQ(GameSpeed::ForLevel(2, 0.5).PatternStep(), 0.6);
    EXPECT_DOUBLE_EQ(GameSpeed::ForLevel(3, 0.0).mPatternSpeed, 1.2);
    EXPECT_DOUBLE_EQ(GameSpeed::ForLevel(11, 0.0).mPatternSpeed, 1.8);
    EXPECT_DOUBLE_EQ(GameSpeed::ForFullMix(180.0).PatternStep(), 0.625 / 1.75);

    // Full mix goes on past the last level's peak, until the step has shrunk to nothing.
    struct Case {
        double playTime;
        double step;
        double speed;
    };
    for (const auto& [playTime, step, speed] :
         {Case{720.0, 0.25, 4.0}, Case{900.0, 0.125, 4.75}, Case{1044.0, 0.025, 5.35}}) {
        const GameSpeed late = GameSpeed::ForFullMix(playTime);
        EXPECT_NEAR(late.mBasePatternStep, step, 1e-12) << playTime;
        EXPECT_NEAR(late.mPatternSpeed, speed, 1e-12) << playTime;
    }
    // The base step falls by 0.125 every 180 s, from 0.25 at 720 s, so a straight line would reach
    // zero at 1080 s. The step must stay positive from there on, while the speed keeps rising.
    for (const double playTime : {1079.9, 1080.0, 1440.0, 1e6}) {
        EXPECT_GT(GameSpeed::ForFullMix(playTime).PatternStep(), 0.0) << playTime;
    }
    EXPECT_EQ(GameSpeed::ForFullMix(1440.0).mPatternSpeed, 7.0);
}

}  // namespace
}  // namespace lumenfold
