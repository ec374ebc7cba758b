/*
 * Drives CloudSaves with an in-memory store, or with none, and collects what it hands to its
 * listener. Loading a key with true as the second argument marks it, so that later changes from
 * another device reach the listener during update. Time is the sum of the steps given to update,
 * and changes wait there until enough of it has passed. A store that is missing or not allowed
 * makes init fail and leaves the other calls without effect.
 */
#include "library/online/services/CloudSaves.h"

#include <cmath>

#include <gmock/gmock.h>

#include "support/TestCore.h"
#include "support/online/MemoryCloudStore.h"

namespace lumenfold::CVCommon {
namespace {

using testing::ElementsAre;
using testing::Pair;

class CloudSavesTest : public testing::Test, protected test::TestCore, public CloudSaves::Listener {
protected:
    void onCloudSaveLoaded(std::string_view key, const Value& table) override {
        mLoaded.emplace_back(key, table["level"].integerOr(0));
    }

    test::MemoryCloudStore mStore;
    CloudSaves mCloud{core, &mStore};
    std::vector<std::pair<std::string, int>> mLoaded;
};

TEST_F(CloudSavesTest, KeysMarkedForItAreLoadedWhenAnotherDeviceChangesThem) {
    ASSERT_TRUE(mCloud.init(this));
    mCloud.update(0.5);
    mCloud.saveData("game", Value::record({{"level", 1}}));
    EXPECT_TRUE(logged("saving to cloud for key: game, time of save: 0.5"));
    // This load already calls the listener, which accounts for the first entry in mLoaded, and
    // marks the key for later changes.
    EXPECT_EQ(mCloud.loadData("game", true)["level"], Value(1));

    mStore.writeFromElsewhere("game", R"({"level": 2})");
    mStore.writeFromElsewhere("other", R"({"level": 9})");
    // The time is now 2.0, which is still too early; the next step brings it to 2.25. These
    // fractions are exact in binary, so the time of the load can be compared with equality.
    mCloud.update(1.5);
    EXPECT_THAT(mLoaded, ElementsAre(Pair("game", 1)));
    mCloud.update(0.25);
    EXPECT_THAT(mLoaded, ElementsAre(Pair("game", 1), Pair("game", 2)));
    EXPECT_EQ(mCloud.timeOfLastLoad(), 2.25);

    mStore.writeFromElsewhere("game", R"({"level": 3})");
    // Only 4.75 seconds have passed since the last load, so the change has to wait. The two steps
    // after it bring the time to 12.25, by which it must have arrived exactly once.
    mCloud.update(4.75);
    EXPECT_EQ(mLoaded.size(), 2U);
    mCloud.update(0.25);
    mCloud.update(5.0);
    EXPECT_EQ(mLoaded.size(), 3U);

    mCloud.shutdown();
    EXPECT_FALSE(mStore.isRunning);
}

TEST_F(CloudSavesTest, ATableThatCannotBeEncodedLeavesTheStoreAlone) {
    mCloud.saveData("game", Value::record({{"level", 4}}));
    // JSON has no infinity, so this table cannot be written. The absent value after it is refused
    // as well, each with one complaint.
    mCloud.saveData("game", Value::list({HUGE_VAL}));
    mCloud.saveData("game", {});
    EXPECT_EQ(mCloud.loadData("game")["level"], Value(4));
    EXPECT_EQ(complaints().size(), 2U);
}

TEST_F(CloudSavesTest, AStoreThatIsMissingOrTurnedOffIsNeverUsed) {
    mStore.isAllowed = false;
    mStore.writeFromElsewhere("game", "{}");
    for (CloudSaves cloud : {CloudSaves(core, nullptr), CloudSaves(core, &mStore)}) {
        lines.clear();
        EXPECT_FALSE(cloud.init(this));
        cloud.saveData("game", Value::list({1}));
        EXPECT_TRUE(cloud.loadData("game", true).isAbsent());
        cloud.update(10.0);
        EXPECT_FALSE(cloud.isNewDataAvailable("game"));
        cloud.shutdown();
        // The exact list also shows that saving, updating and shutting down log nothing here.
        EXPECT_THAT(lines,
                    ElementsAre("iCloud not enabled.",
                                "no onLoad listener for cloud save load? or tData is nil: nil"));
    }
    EXPECT_EQ(mStore.texts["game"], "{}");
}

TEST_F(CloudSavesTest, WithTheTestSwitchAFileArrivesOnceAfterFortySeconds) {
    CloudSaves cloud(core, nullptr, true);
    ASSERT_TRUE(cloud.init(this));
    ASSERT_TRUE(core.files.write(documents.path() + "/Saves/game.txt", R"({"level": 7})"));
    cloud.loadData("game", true);
    // With the switch on, saving just logs the text: the file keeps level 7, which is what arrives
    // later.
    cloud.saveData("game", Value::list({1}));
    EXPECT_TRUE(logged("test cloudsave with key: 'game' and data:\n[1]\n\n"));

    cloud.update(40.0);
    EXPECT_TRUE(logged("test cloud load would occur now."));
    // The update that reaches forty seconds only announces the load; the data follows in a later
    // one.
    EXPECT_FALSE(cloud.isDataAvailable("game"));
    cloud.update(1.0);
    cloud.update(1.0);
    EXPECT_THAT(mLoaded, ElementsAre(Pair("game", 7)));
}

}  // namespace
}  // namespace lumenfold::CVCommon
