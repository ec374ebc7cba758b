/*
 * Checks how a table keeps its list part and its named fields, how deepCopy treats shared and
 * cyclic tables, and how Watch pointers follow the life of their object.
 */
#include "base/Value.h"

#include <gtest/gtest.h>

#include "base/Watch.h"

namespace lumenfold {
namespace {

TEST(Table, TheListEndsAtItsFirstGapAndGrowsOverAFilledOne) {
    const Value list = Value::list({"a", "b", "c"});
    list.set(2, {});
    // The list counts only up to the gap at 2, yet the value at 3 can still be reached by its
    // index.
    EXPECT_EQ(list.items().size(), 1U);
    EXPECT_EQ(list[3], Value("c"));

    list.set(2, "B");
    EXPECT_TRUE(deepEqual(list, Value::list({"a", "B", "c"})));
    // Once the gap is filled, "c" must be back in the list and not stay behind as a field.
    EXPECT_TRUE(list.table()->fields().empty());
}

TEST(Table, ManyFieldsKeepTheirOrderAndValuesThroughRemovals) {
    const Value record = Value::newTable();
    for (int i = 0; i < 100; ++i) {
        record.set("key" + std::to_string(i), i);
    }
    record.set("key0", {});
    record.set("key50", -1);

    EXPECT_TRUE(record["key0"].isAbsent());
    EXPECT_EQ(record["key50"], Value(-1));
    EXPECT_EQ(record["key99"], Value(99));
    EXPECT_EQ(record.table()->fields().size(), 99U);
    EXPECT_EQ(record.table()->fields().front().key, Value("key1"));
}

TEST(Value, ADeepCopyKeepsSharingAndCyclesButNoPlacement) {
    const Value shared = Value::list({1});
    const Value original = Value::record({{"a", shared}, {"b", shared}});
    original.set("self", original);
    shared.table()->setPlacement({original.sharedTable(), "a"});

    const Value copy = deepCopy(original);
    EXPECT_NE(copy["a"], shared);
    EXPECT_EQ(copy["a"], copy["b"]);
    EXPECT_EQ(copy["self"], copy);
    EXPECT_TRUE(copy["a"].table()->placement().key.isAbsent());
    // Both tables hold themselves under "self", so they are emptied to break the cycles.
    original.table()->clear();
    copy.table()->clear();
}

TEST(Watch, EveryCopyTurnsNullWithItsObjectAndNoOther) {
    struct Thing : Watchable {};
    Thing survivor;
    auto thing = std::make_unique<Thing>();
    std::vector<Watch<Thing>> watches(4, thing.get());
    watches[1] = &survivor;
    // The last watch moves from index 3 to 2, so a watch that was shifted must still turn null.
    watches.erase(watches.begin() + 2);

    thing.reset();
    EXPECT_FALSE(watches[0]);
    EXPECT_EQ(watches[1].get(), &survivor);
    EXPECT_FALSE(watches[2]);
}

}  // namespace
}  // namespace lumenfold
