/*
 * Feeds short pattern sources to readPatterns and compares the records, or the reason given for
 * refusing them.
 */
#include "builder/patterns/PatternReader.h"

#include <gmock/gmock.h>

namespace lumenfold::content {
namespace {

TEST(PatternReader, WritesRecordsInTheGamesUnitsAndMirrorsTheOriginalEachTime) {
    // Places are in radii and become 0.3111 across and 0.4667 down, so 0.5@270, which is (0,
    // -0.5), is written as -0.2333. A note without "for" lasts until the pattern ends: the one at
    // 0.5 gets 3.50 of the 4 seconds.
    const auto patterns = readPatterns(R"(
        pattern first 4  ; a comment
            good     0.5  1,0
            scratch  0    0.5@270 to -0.5,0.25  for 2
            slice    1    1
        mirror second left-right
        mirror third top-bottom
    )");
    ASSERT_TRUE(patterns) << patterns.reason();
    ASSERT_EQ(patterns->size(), 3U);
    EXPECT_EQ((*patterns)[0].text(),
              "4.00\n"
              "0  0  0.50   0.3111  0.0000   0.3111  0.0000  0  3.50\n"
              "1  0  0.00   0.0000 -0.2333  -0.1556  0.1167  0  2.00\n"
              "6  1  1.00   0.0000  0.0000   0.0000  0.0000  0  3.00\n");
    EXPECT_EQ((*patterns)[1].name, "second");
    EXPECT_EQ((*patterns)[1].records[1].destination, (Vec2{0.5, 0.25}));
    // Left-right takes sector 1 to 8 - 1 = 7, and top-bottom takes it to 16 - 1 = 15.
    EXPECT_EQ((*patterns)[1].records[2].sector, 7);
    // Mirrored from the first pattern; from the second, x would be 0.5.
    EXPECT_EQ((*patterns)[2].records[1].destination, (Vec2{-0.5, -0.25}));
    EXPECT_EQ((*patterns)[2].records[2].sector, 15);
}

TEST(PatternReader, NamesTheLineAndTheMistake) {
    // The whole message is compared, line number included. Sector 16 is the first one out of
    // range.
    constexpr std::pair<std::string_view, std::string_view> kCases[] = {
        {"good 0 0,0", "line 1: no pattern has begun"},
        {"pattern a", "line 1: \"pattern\" needs two words after it"},
        {"pattern a 4\nnote 0 0,0", "line 2: there is no kind of note \"note\""},
        {"pattern a 4\ngood 0 0.5", "line 2: \"0.5\" is not a place"},
        {"pattern a 4\nslice 0 16", "line 2: \"16\" is not a sector"},
        {"pattern a 4\nslice 0 1 to 0,0", "line 2: \"to\" is out of place"},
        {"pattern a 4\nmirror b sideways", "line 2: there is no mirror \"sideways\""},
        {"pattern a 4\nmirror b half-turn\ngood 0 0,0",
         "line 3: the pattern has already been mirrored"},
    };
    for (const auto& [text, reason] : kCases) {
        EXPECT_EQ(readPatterns(text).reason(), reason);
    }
}

}  // namespace
}  // namespace lumenfold::content
