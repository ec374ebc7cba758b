/*
 * Pins down the edge cases of the Math helpers and the even spread of Random's whole numbers.
 */
#include "base/Math.h"

#include <gmock/gmock.h>

namespace lumenfold {
namespace {

TEST(Math, BoundariesFallOnTheAgreedSide) {
    EXPECT_EQ(Math::round(2.5), 3.0);
    // Halves go up, not away from zero.
    EXPECT_EQ(Math::round(-2.5), -2.0);
    EXPECT_EQ(Math::round(0.125, 2), 0.13);
    // The limits may come in either order.
    EXPECT_EQ(Math::pin(15.0, 10.0, 0.0), 10.0);
    EXPECT_EQ(Math::mod(-1.0, 4.0), 3.0);
    EXPECT_EQ(Math::sign(0.0), 1.0);
    EXPECT_FALSE(Math::nearby(2.0, 1.0, 1.0));
    EXPECT_FALSE(Math::overlaps({0, 0, 1, 1}, {1, 0, 2, 1}));
    EXPECT_TRUE(Math::pointIn({1, 1}, {0, 0, 1, 1}));
    EXPECT_EQ(Math::normalize({}), Vec2());
    // From 225 to 135 degrees is a turn of -90, which is given as 270.
    EXPECT_NEAR(Math::getAngleBetween({-1, -1}, {-1, 1}), 270.0, 1e-9);
}

TEST(Math, ListHelpersWorkInPlace) {
    std::array values{1.0, 2.0};
    // The values become 2, 4 and then 3, 5, and the surplus 9 is left out. Half of 2, 4 on top
    // makes them 4, 7.
    Math::addValueTables(Math::scaleValueTable(values, 2.0), std::array{1.0, 1.0, 9.0});
    Math::accumulate(values, std::array{2.0, 4.0}, 0.5);
    EXPECT_THAT(Math::sanitizeVector(values, std::array{0.0, 0.0, 8.0}),
                testing::ElementsAre(4.0, 7.0, 8.0));
}

TEST(Random, WholeNumbersCoverTheirRangeEvenly) {
    // The fixed seed makes the counts repeatable; their mean is 1000.
    Random random(7);
    std::array<int, 3> counts{};
    for (int i = 0; i < 3000; ++i) {
        ++counts.at(random.between(-1, 1) + 1);
    }
    EXPECT_THAT(counts, testing::Each(testing::AllOf(testing::Gt(900), testing::Lt(1100))));
}

}  // namespace
}  // namespace lumenfold
