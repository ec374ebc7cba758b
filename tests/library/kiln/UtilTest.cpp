/*
 * Tests small helpers for splitting text, printing tables, removing from and shuffling arrays, and
 * timed calls. Random results are checked against a second generator with the same seed, and timed
 * ones by running the host for a set time.
 */
#include "library/kiln/Util.h"

#include <gmock/gmock.h>

#include "support/TestCore.h"

namespace lumenfold::CVCommon::Util {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(Util, SplitReturnsNoEmptyFields) {
    EXPECT_THAT(split(":a::b:"), ElementsAre("a", "b"));
    // The second argument is a set of separators, not one longer separator.
    EXPECT_THAT(split("map.tiles,png", ".,"), ElementsAre("map", "tiles", "png"));
    EXPECT_THAT(split(""), IsEmpty());
}

TEST(Util, PrintTableIndentsNestedTablesAndSurvivesACycle) {
    test::TestCore host;
    const Value inner = Value::record({{"b", true}});
    const Value outer = Value::list({inner});
    inner.set("up", outer);

    printTable(host.core.log, outer, TT_Info);
    printTable(host.core.log, 3, TT_Info, "x");

    // The inner table is printed one level deeper, but its way back to the outer one is shown as a
    // plain value and not entered again. A value that is no table prints as NIL after the prefix.
    EXPECT_THAT(host.lines, ElementsAre("\t1\t" + inner.toString(), " - \tb\ttrue",
                                        " - \tup\t" + outer.toString(), "xNIL"));
    inner.table()->clear();
}

TEST(Util, RemoveFromArrayTakesOnlyTheFirstMatch) {
    std::vector numbers{1, 2, 1};
    removeFromArray(numbers, 1);
    removeFromArray(numbers, 7);
    EXPECT_THAT(numbers, ElementsAre(2, 1));

    const Value table = Value::newTable();
    const Value list = Value::list({Value::newTable(), table, "a", table});
    removeFromArray(*list.table(), table);
    EXPECT_EQ(list.table()->length(), 3);
    // Had the last match been taken instead, the table would still be in second place.
    EXPECT_EQ(list[2], "a");
}

TEST(Util, ShuffleDrawsFromTheLargestRangeDown) {
    Random reference(5);
    std::vector expected{1, 2, 3};
    // Both generators must make the same draws: first from 1 to 3, then from 1 to 2. Picking from
    // an empty table must draw nothing, or the final comparison would be one draw off.
    std::swap(expected[2], expected[reference.between(1, 3) - 1]);
    std::swap(expected[1], expected[reference.between(1, 2) - 1]);

    Random random(5);
    const Value list = Value::list({1, 2, 3});
    arrayShuffle(random, *list.table());
    EXPECT_TRUE(arrayRandom(random, Table()).isAbsent());

    EXPECT_TRUE(deepEqual(list, Value::list({expected[0], expected[1], expected[2]})));
    EXPECT_EQ(arrayRandom(random, *list.table()), list[reference.between(1, 3)]);
}

TEST(Util, TimedCallbackFiresOnceOrInALoop) {
    test::TestCore host;
    std::string calls;
    const auto note = [&](char mark) { calls += mark; };
    timedCallback(host.core.scheduler, 0.5, false, note, 'o');
    timedCallback(host.core.scheduler, 0.4, true, note, 'L');

    host.runFor(1.3);

    // The loop fires at 0.4, 0.8 and 1.2 and the single call at 0.5, all within the 1.3 seconds.
    EXPECT_EQ(calls, "LoLL");
}

}  // namespace
}  // namespace lumenfold::CVCommon::Util
