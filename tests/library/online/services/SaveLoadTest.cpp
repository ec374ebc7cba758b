/*
 * Saves tables through SaveLoad into a temporary document folder and loads them again. A save is
 * JSON, deflated into one file per slot, and some tests read or write that file directly to check
 * the format or to damage it. Loading gives nothing unless the file inflates within the size limit
 * and parses to a table. Saving keeps to the same limits, so a refused table leaves the previous
 * file in place.
 */
#include "library/online/services/SaveLoad.h"

#include <cmath>
#include <filesystem>

#include <gmock/gmock.h>

#include "base/Json.h"
#include "host/core/Compression.h"
#include "support/TestCore.h"

namespace lumenfold::CVCommon {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class SaveLoadTest : public testing::Test, protected test::TestCore {
protected:
    SaveLoad mSaves{core};
};

TEST_F(SaveLoadTest, ATableComesBackWithItsNumberKeysAndCountsItsSaves) {
    // The keys 1, 2, 11 and -3 must return as numbers, though JSON object keys are text. "007"
    // must remain a text key, and the value "12" a text value.
    const Value table = Value::list({Value::list({"abc", "12"}), true});
    table.set(11, Value::record({{"007", 1.5}}));
    table[11].set(-3, "deep");
    ASSERT_TRUE(mSaves.saveTable(table, "slot", true));

    const auto json = host::inflate(*core.files.read(documents.path() + "/Saves/slot.sav"), 1000);
    EXPECT_EQ((*parseJson(*json))["1"][2], Value("12"));
    const Value loaded = *mSaves.loadTable("slot");
    // The loaded table holds the save count and time, so equality means that saveTable wrote both
    // into the table it was given as well.
    EXPECT_TRUE(deepEqual(loaded, table));
    EXPECT_EQ(loaded["__nNumSaves"], Value(1));
    EXPECT_EQ(loaded["__nSaveTime"], Value(clock.calendarTime()));

    // Moving the clock exposes a save that touches the time: without the third argument, neither
    // time nor count may change.
    clock.waitUntil(60.0);
    ASSERT_TRUE(mSaves.saveTable(loaded, "slot"));
    EXPECT_TRUE(deepEqual(*mSaves.loadTable("slot"), table));
    ASSERT_TRUE(mSaves.saveTable(loaded, "slot", true));
    EXPECT_EQ((*mSaves.loadTable("slot"))["__nNumSaves"], Value(2));
}

TEST_F(SaveLoadTest, WithoutADocumentFolderTheSavesLieInTheWorkingFolder) {
    core.environment.documentFolder.clear();
    EXPECT_FALSE(mSaves.loadTable("slot"));
    // The call throws if the folder does not exist, so it also shows that the folder is there
    // after the failed load.
    EXPECT_TRUE(std::filesystem::is_empty(core.files.resolve("Saves")));

    // An absent value is saved as an empty table.
    ASSERT_TRUE(mSaves.saveTable({}, "slot"));
    EXPECT_EQ(mSaves.getSaveFilename("slot"), "./Saves/slot.sav");
    EXPECT_TRUE(mSaves.loadTable("slot")->table()->empty());
    EXPECT_THAT(complaints(), ElementsAre());
}

TEST_F(SaveLoadTest, ADamagedOrHostileFileLoadsAsNothing) {
    const std::string sound = host::deflate(R"({"a": [1, 2, 3]})");
    const std::pair<const char*, std::string> files[] = {
        {"empty", ""},
        {"cut short", sound.substr(0, sound.size() - 3)},
        {"not deflated", "{}"},
        {"not JSON", host::deflate("{1:")},
        {"no table", host::deflate("12")},
        {"too deep", host::deflate(std::string(100000, '[') + std::string(100000, ']'))},
        {"too large", host::deflate("{}" + std::string(SaveLoad::kMaxJsonSize, ' '))},
    };
    for (const auto& [fault, content] : files) {
        ASSERT_TRUE(core.files.write(mSaves.getSaveFilename("slot"), content));
        EXPECT_FALSE(mSaves.loadTable("slot")) << fault;
    }
}

TEST_F(SaveLoadTest, ATableThatWouldNotLoadAgainLeavesTheOldFile) {
    const Value old = Value::list({1});
    ASSERT_TRUE(mSaves.saveTable(old, "slot"));
    EXPECT_FALSE(mSaves.saveTable(Value::list({HUGE_VAL}), "slot"));
    // The quotes and brackets around the text push the JSON over the limit.
    EXPECT_FALSE(mSaves.saveTable(Value::list({std::string(SaveLoad::kMaxJsonSize, 'x')}), "slot"));
    EXPECT_TRUE(deepEqual(*mSaves.loadTable("slot"), old));
    EXPECT_THAT(complaints(), ElementsAre(HasSubstr("slot.sav"), HasSubstr("slot.sav")));
}

}  // namespace
}  // namespace lumenfold::CVCommon
