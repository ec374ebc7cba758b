#include <gtest/gtest.h>

#include "fuzz/Targets.h"

namespace lumenfold::fuzz {
namespace {

using Seeded = testing::TestWithParam<Target>;

// A target that refuses its own seeds would have the fuzzer knock at a closed door.
TEST_P(Seeded, ATargetTakesItsSeedsAndSurvivesTheirFirstHalves) {
    const Target& target = GetParam();
    const Seeds seeds = target.seeds();
    EXPECT_FALSE(seeds.empty());
    EXPECT_FALSE(target.read(""));
    for (const std::string_view seed : seeds) {
        EXPECT_TRUE(target.read(seed)) << seed.substr(0, 200);
        target.read(seed.substr(0, seed.size() / 2));
    }
}

INSTANTIATE_TEST_SUITE_P(Fuzz, Seeded, testing::ValuesIn(targets()),
                         [](const auto& each) { return std::string(each.param.name); });

}  // namespace
}  // namespace lumenfold::fuzz
