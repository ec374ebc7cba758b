/*
 * Feeds scripts to a driver that owns a whole game session, and turns their outcome into
 * GoogleTest results. Log entries collect in `lines` and printed output in a stream, so a test can
 * look at both between scripts.
 */
#include "support/playtest/Playtest.h"

#include <stdexcept>

#include <fmt/core.h>

namespace lumenfold::test {
namespace {

// The sink keeps a reference, so `lines` must outlive the session; it is declared before the
// driver and therefore destroyed after it.
playtest::Session::Setup loggingTo(std::vector<std::string>& lines,
                                   playtest::Session::Setup setup) {
    setup.logSink = [&lines](std::string_view entry) { lines.emplace_back(entry); };
    return setup;
}

}  // namespace

Playtest::Playtest(playtest::Session::Setup setup)
    : mDriver(mOutput, loggingTo(lines, std::move(setup))) {}

testing::AssertionResult Playtest::run(std::string_view script) {
    std::istringstream stream{std::string(script)};
    if (const Result<> result = mDriver.run(stream); !result) {
        return testing::AssertionFailure() << result.reason() << '\n' << readState(session());
    }
    return testing::AssertionSuccess();
}

// The level is set while the menu shows, before play is chosen, and the sticks are deflected again
// after that choice.
testing::AssertionResult Playtest::startLevel(int level) {
    return run(fmt::format(R"(
        stick 1 -1 0
        stick 2 1 0
        until GameState GameStateMenu 30
        set CurrentGameLevel {}
        choose play
        stick 1 -1 0
        stick 2 1 0
    )",
                           level));
}

// For level 5 it starts level 4 and skips once, so `level` should be at least 2.
testing::AssertionResult Playtest::skipToLevel(int level) {
    const testing::AssertionResult started = startLevel(level - 1);
    return !started ? started : run(R"(
        set AllowSkipAllLevels on
        back
        run 35
        button U down
        run 1
        button U up
        run 1
    )");
}

playtest::Json Playtest::operator[](std::string_view field) {
    const playtest::StateField* found = playtest::findStateField(field);
    if (found == nullptr) {
        // A misspelt field throws rather than passing for a value that does not match.
        throw std::logic_error(fmt::format("the state has no field {}", field));
    }
    return found->read(session());
}

bool Playtest::has(std::string_view field, std::string_view value) {
    return playtest::matches((*this)[field], value);
}

bool Playtest::logged(std::string_view part) const {
    return anyContains(lines, part);
}

std::vector<std::string> Playtest::complaints() const {
    return complaintsAmong(lines);
}

}  // namespace lumenfold::test
