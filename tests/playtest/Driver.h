#pragma once

#include <iosfwd>
#include <memory>
#include <optional>
#include <vector>

#include "base/Result.h"
#include "playtest/Session.h"
#include "playtest/Settings.h"
#include "playtest/WavWriter.h"
#include "playtest/players/Player.h"

namespace lumenfold::playtest {

class Arguments;

/// Plays a session by a script of one command a line. docs/testing.md lists the commands.
class Driver {
public:
    /// States are printed to `output`. `setup` is what the set-up commands start from.
    Driver(std::ostream& output, Session::Setup setup)
        : mOutput(output), mSetup(std::move(setup)) {}

    /// Runs to the end of the script, to its first bad command, or until the game closes. A later
    /// script goes on with the same game.
    Result<> run(std::istream& script);

    /// Starts the game if no command has.
    Session& session();

private:
    struct Command;

    void execute(Arguments& arguments);
    Session& openSession();
    Session::Setup& setup();
    void runPass(Player* player);

    void seed(Arguments& arguments);
    void documents(Arguments& arguments);
    void root(Arguments& arguments);
    void os(Arguments& arguments);
    void size(Arguments& arguments);
    void set(Arguments& arguments);
    void stick(Arguments& arguments);
    void button(Arguments& arguments);
    void back(Arguments& arguments);
    void key(Arguments& arguments);
    void choose(Arguments& arguments);
    void autoplay(Arguments& arguments);
    void runPasses(Arguments& arguments);
    void until(Arguments& arguments);
    void state(Arguments& arguments);
    void trace(Arguments& arguments);
    void shot(Arguments& arguments);
    void record(Arguments& arguments);

    std::ostream& mOutput;
    Session::Setup mSetup;
    std::optional<WavWriter> mRecording;
    std::unique_ptr<Session> mSession;
    /// Those made before the modules start, which would overwrite some of them.
    std::vector<Setting> mEarlySettings;
    std::unique_ptr<Player> mPlayer;
    bool mIsTracing = false;
};

}  // namespace lumenfold::playtest
