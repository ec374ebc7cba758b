/*
 * Collects what a Log hands to its sink in `lines`, in order, and compares the whole list, so an
 * extra or missing entry fails as surely as a wrong one.
 */
#include "base/Log.h"

#include <gmock/gmock.h>

namespace lumenfold {
namespace {

using testing::ElementsAre;

struct LogTest : testing::Test {
    std::vector<std::string> lines;
    Log log{[this](std::string_view entry) { lines.emplace_back(entry); }};
};

TEST_F(LogTest, ErrorsFollowTheStackTraceAndValuesAreJoinedByTabs) {
    log.setStackTraceHelper([] { return "trace"; });
    log.Trace(TT_Warning, "careful");
    log.Print(TT_Error, "Failed at ", 100.0 / 2.56, true);
    // The empty first value still gets its tab, so the entry opens with one.
    log.Print(TT_Info, "", Value(), 3);
    EXPECT_THAT(lines, ElementsAre("TT_Warning: careful", "trace",
                                   "TT_Error: \tFailed at \t39.0625\ttrue", "\tnil\t3"));
}

TEST_F(LogTest, ALevelThatIsOffWritesNothing) {
    log.setEnabled(TT_Info, false);
    log.Trace("hidden");
    log.Print(TT_Info, "hidden");
    log.Trace(static_cast<TraceLevel>(7), "hidden");
    // An entry without a level passes although TT_Info is off.
    log.Print(std::nullopt, "no level");
    log.Trace(TT_System, "other level");
    EXPECT_THAT(lines, ElementsAre("no level", "other level"));
}

}  // namespace
}  // namespace lumenfold
