/*
 * Checks the script driver from outside: that a faulty command is reported with its line, and that
 * states, pictures and sound come out as asked.
 */
#include <gmock/gmock.h>

#include "host/render/image/Png.h"
#include "support/playtest/Playtest.h"

namespace lumenfold {
namespace {

TEST(Driver, ABadCommandFailsWithItsLine) {
    for (const char* command :
         {"dance", "run", "run -1", "run 1 2", "stick 3 0 0", "button B down", "set Nothing 1",
          "seed 2", "choose nothing", "until nothing 1 1", "until GameState GameStateMenu 1",
          "shot /dev/null/a.png", "record /dev/null/a.wav"}) {
        test::Playtest game;
        EXPECT_THAT(game.run(std::string("run 1 # a comment\n") + command).message(),
                    testing::StartsWith(std::string("line 2: ") + command));
    }
}

TEST(Driver, PrintsStatesAndWritesPicturesAndSound) {
    const test::TempFolder folder;
    test::Playtest game;
    ASSERT_TRUE(game.run("record " + folder.path() + "/a.wav \n run 30 \n size 800 450 \n" +
                         "state \n shot " + folder.path() + "/a.png"));

    const auto state = playtest::Json::parse(game.output());
    EXPECT_EQ(state["pass"], 30);
    EXPECT_EQ(state["notes"], playtest::Json::array());

    const host::Files files(folder.path());
    EXPECT_EQ(host::decodePng(*files.read("a.png"))->width, 800);
    // 30 passes of 1/30 s are one second: a header of 44 bytes, then four bytes for each sample
    // step.
    EXPECT_NEAR(files.read("a.wav")->size(), 44 + 4 * host::kSampleRate, 4);
}

}  // namespace
}  // namespace lumenfold
