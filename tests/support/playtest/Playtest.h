#pragma once

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "playtest/Driver.h"
#include "playtest/State.h"

namespace lumenfold::test {

/// A whole game that a test plays by scripts, and looks into between them.
class Playtest {
public:
    /// The log goes to `lines` whatever `setup` says.
    explicit Playtest(playtest::Session::Setup setup = {});

    /// For `ASSERT_TRUE`: a failure tells the line and the state.
    testing::AssertionResult run(std::string_view script);
    /// Goes from start-up to the first pass of a story game at `level`, holding both sticks.
    testing::AssertionResult startLevel(int level);
    /// Like `startLevel`, but by a skip from the level before, so that the level opens with its own
    /// patterns rather than those with which every game begins.
    testing::AssertionResult skipToLevel(int level);

    playtest::Session& session() { return mDriver.session(); }
    Game& game() { return session().game; }
    /// A field of the state.
    playtest::Json operator[](std::string_view field);
    /// Whether the field has the value, or a list among its members.
    bool has(std::string_view field, std::string_view value);

    /// What `state` and `trace` have printed.
    std::string output() const { return mOutput.str(); }
    bool logged(std::string_view part) const;
    /// The error and warning lines so far.
    std::vector<std::string> complaints() const;

    std::vector<std::string> lines;

private:
    std::ostringstream mOutput;
    playtest::Driver mDriver;
};

}  // namespace lumenfold::test
