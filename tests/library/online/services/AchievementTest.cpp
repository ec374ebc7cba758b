/*
 * Feeds steps to Achievement and compares what an in-memory game service was told. The definitions
 * passed to init give each key a type, a target and the service's identifier; updateAchievement
 * turns a step into a percentage of the target and reports it under that identifier. Reports
 * depend on the system named in the environment, while the progress itself is kept either way.
 * Mistakes end up in the log and report nothing.
 */
#include "library/online/services/Achievement.h"

#include <gmock/gmock.h>

#include "support/TestCore.h"
#include "support/online/MemoryGameService.h"

namespace lumenfold::CVCommon {
namespace {

using testing::ElementsAre;
using testing::Pair;

class AchievementTest : public testing::Test, protected test::TestCore {
protected:
    // The environment is read through a reference, so setting it after mAchievement has been built
    // still counts, as long as it happens before init.
    AchievementTest() { core.environment.osBrand = "iOS"; }

    const std::vector<Achievement::Info> mDefinitions{{"sum", "progressive", 200.0, "id.sum"},
                                                      {"set", "uniquekeys", 2.0, "id.set"},
                                                      {"odd", "other", 1.0, "id.odd"}};
    test::MemoryGameService mService;
    Achievement mAchievement{core.log, core.environment, &mService};
};

TEST_F(AchievementTest, EveryStepIsReportedUntilTheAchievementIsComplete) {
    mAchievement.init(mDefinitions);
    EXPECT_THAT(mService.progress,
                ElementsAre(Pair("id.sum", 0.0), Pair("id.set", 0.0), Pair("id.odd", 0.0)));
    EXPECT_EQ(mService.progressReportsAtSignIn, 3U);

    mService.progress.clear();
    // The progressive sum adds up: 50 of 200 is 25 percent, 100 is 50, and the text "500" counts
    // as a number and is capped at 100. The set counts different values against 2, so the second
    // 50 reports nothing and "500" completes it. The last value finds both complete and reports
    // nothing.
    for (const Value& value : {Value(50), Value(50), Value("500"), Value(1)}) {
        mAchievement.updateAchievement("sum", value);
        mAchievement.updateAchievement("set", value);
    }
    EXPECT_THAT(mService.progress,
                ElementsAre(Pair("id.sum", 25.0), Pair("id.set", 50.0), Pair("id.sum", 50.0),
                            Pair("id.sum", 100.0), Pair("id.set", 100.0)));
}

TEST_F(AchievementTest, OnOtherSystemsProgressIsKeptButNotReported) {
    // This must precede init, which would otherwise already report a zero for each definition.
    core.environment.osBrand = "Android";
    mAchievement.init(mDefinitions);
    mAchievement.updateAchievement("sum", 200);
    mAchievement.showAchievements();
    EXPECT_TRUE(mAchievement.isCompleted("sum"));
    EXPECT_FALSE(mAchievement.isCompleted("set"));
    EXPECT_THAT(mService.progress, ElementsAre());
    EXPECT_EQ(mService.playerAlias(), "");
    EXPECT_EQ(mService.timesAchievementsShown, 1);
}

TEST_F(AchievementTest, MistakesAreLoggedAndIgnored) {
    mAchievement.init(std::nullopt);
    mAchievement.updateAchievement("sum", 1);
    mAchievement.init(mDefinitions);
    mAchievement.updateAchievement(std::nullopt, 1);
    // A type that is not known passes init without a complaint and is noticed only when a step
    // arrives.
    mAchievement.updateAchievement("odd", 1);
    mAchievement.updateAchievement("sum", "much");
    EXPECT_THAT(complaints(), ElementsAre("TT_Error: No Achievement info table passed",
                                          "TT_Error: Invalid Achievementsum",
                                          "TT_Error: No achievement key passed",
                                          "TT_Error: Unknown Achievement type for odd",
                                          "TT_Error: Progress is not a number for sum"));
    // The three reports are the zeros from the second init; no faulty call added one.
    EXPECT_EQ(mService.progress.size(), mDefinitions.size());
}

}  // namespace
}  // namespace lumenfold::CVCommon
