/*
 * Runs the channel over real pipes, with the test as the program at the other end. Bytes fed to
 * the input are handled by poll() on the same thread, and the fixture notes handler calls, file
 * changes and reloads in one list, so their order can be compared. Messages sent through the
 * debugger come out of the output pipe. Bad input is judged by what the host logs.
 */
#include "library/kiln/EditorChannel.h"

#include <array>

#include <gmock/gmock.h>
#include <unistd.h>

#include "base/Json.h"
#include "library/kiln/Debugger.h"
#include "support/TestCore.h"

namespace lumenfold::CVKiln {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

struct Pipe {
    Pipe() { EXPECT_EQ(pipe(ends.data()), 0); }
    ~Pipe() {
        closeEnd(0);
        closeEnd(1);
    }

    // Leaves -1 behind, so the destructor's later close of the same end merely fails instead of
    // closing a descriptor that has since been given to something else.
    void closeEnd(int end) { close(std::exchange(ends.at(end), -1)); }

    std::array<int, 2> ends{};
};

struct EditorChannelTest : testing::Test {
    EditorChannelTest() {
        debugger.dFileChanged.registerListener(
            FileListener::of<&EditorChannelTest::onFileChange>(*this));
        // Notes the call before answering. The answer is true for modifyField alone, so another
        // name that gets here counts as a call that nobody knows.
        channel.setCallHandler([this](std::string_view call, const Value& args) {
            heard.push_back(std::string(call) + *writeJson(args));
            return call == "modifyField";
        });
    }

    void onFileChange(std::string_view path) { heard.push_back("changed " + std::string(path)); }

    void feed(std::string_view bytes) {
        // Nothing reads the pipe until poll() below, so the bytes of one feed must fit in its
        // buffer or the write would block.
        ASSERT_EQ(write(input.ends[1], bytes.data(), bytes.size()), std::ssize(bytes));
        channel.poll();
    }

    test::TestCore host;
    DelegateHub hub{host.core.log};
    Debugger debugger{hub};
    Pipe input;
    Pipe output;
    // The channel gets the reading end of the input and the writing end of the output; the test
    // keeps the other two.
    EditorChannel channel{host.core.log, debugger, {input.ends[0], output.ends[1]}};
    std::vector<std::string> heard;
};

TEST_F(EditorChannelTest, WritesAMessageAsOneLineWithEveryByteKept) {
    debugger.sendMessage("frameNames", "a\n\xe9");

    std::string line(200, '\0');
    line.resize(read(output.ends[0], line.data(), line.size()));
    EXPECT_EQ(line, R"({"source":"cvkiln.debugger","name":"frameNames","param":"a\n\u00e9"})"
                    "\n");
}

TEST_F(EditorChannelTest, AFailedReloadEndsOnlyItsOwnNotice) {
    debugger.setModuleReloader([](std::string_view) { throw std::runtime_error("slip"); });

    feed(R"({"call": "_onFileChange", "args": ["a.lua"]}
            {"call": "_onFileChange", "args": ["b.png"]}
         )");

    // The reloader throws for the script, so its change is not announced, while the image in the
    // next line still is.
    EXPECT_THAT(heard, ElementsAre("changed b.png"));
    EXPECT_THAT(host.complaints(), ElementsAre("TT_Error: slip"));
}

TEST_F(EditorChannelTest, TheHarnessServesOnlyWithoutTheBridge) {
    struct Harness : HostChannel {
        void sendMessage(const HostMessage& message) override { names += message.name; }

        std::string names;
    } harness;

    debugger.setDebugHarness(&harness);
    debugger.sendMessage("a", {});
    debugger.setNativeBridge(nullptr);
    debugger.sendMessage("b", {});
    // The harness lives in this test and the debugger outlives it, so the pointer has to be taken
    // back.
    debugger.setDebugHarness(nullptr);
    debugger.sendMessage("c", {});

    EXPECT_EQ(harness.names, "b");
}

TEST_F(EditorChannelTest, CarriesOutWholeLinesWithoutWaitingAndEndsWithItsInput) {
    debugger.setModuleReloader([this](std::string_view) { heard.emplace_back("reloaded"); });

    // With nothing in the pipe this must return rather than wait.
    channel.poll();
    feed(R"({"call": "modifyField", "args": [["tRect"], )");
    EXPECT_THAT(heard, SizeIs(0));
    // Completes the call whose first half was held back above. The last line has no line break,
    // and must still have been carried out once the input has ended.
    feed(R"(7]}
            {"call": "_onFileChange", "args": ["a.png"]}

            {"call": "_onFileChange", "args": ["b.lua"]})");
    EXPECT_FALSE(channel.hasEnded());
    input.closeEnd(1);
    channel.poll();

    EXPECT_THAT(heard, ElementsAre(R"(modifyField[["tRect"],7])", "changed a.png", "reloaded",
                                   "changed b.lua"));
    EXPECT_TRUE(channel.hasEnded());
    EXPECT_THAT(host.lines, SizeIs(0));
}

TEST_F(EditorChannelTest, LogsBadLinesAndGoesOn) {
    feed("rubbish\n{\"call\": \"explode\"}\n{\"call\": \"_onFileChange\", \"args\": [3]}\n");
    const std::string blanks(4096, ' ');
    // Feeds more than the longest line in pieces that fit the pipe. The line break further down
    // ends that line, and the good call after it must work again.
    for (std::size_t fed = 0; fed <= EditorChannel::kMaxLineSize; fed += blanks.size()) {
        feed(blanks);
    }
    heard.clear();
    feed("\n{\"call\": \"_onFileChange\", \"args\": [\"a\"]}\n");

    // One complaint each for the rubbish, the unknown call, the argument that is no text and the
    // overlong line.
    EXPECT_THAT(host.complaints(), SizeIs(4));
    EXPECT_THAT(heard, ElementsAre("changed a"));
}

TEST_F(EditorChannelTest, AHostThatHasGoneDoesNotEndTheProgram) {
    // Writing to a pipe without a reader raises SIGPIPE, which by default ends the process. The
    // failure has to come back as an error and be logged.
    output.closeEnd(0);

    debugger.sendMessage("keyEvent", Value::newTable());

    EXPECT_TRUE(host.logged("Couldn't send keyEvent"));
}

}  // namespace
}  // namespace lumenfold::CVKiln
