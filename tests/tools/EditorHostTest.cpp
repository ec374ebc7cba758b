/*
 * Runs the built editor host as a process of its own on a virtual X server and checks it from
 * outside. Calls go in as lines on its standard input and mouse strokes through `xdotool`; the
 * results are read from the log and from the files of the test's distribution. As the processes
 * run side by side, the tests wait for a text in the log before they go on.
 */
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "base/Json.h"
#include "base/Math.h"
#include "library/geometry/Geo.h"
#include "support/TestCore.h"
#include "tools/editorhost/ChildProcess.h"
#include "tools/editorhost/LineReader.h"

namespace lumenfold::tools {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::SizeIs;

/// Only a test that fails waits this long.
constexpr auto kPatience = 120s;

/// The real programs, on an X server of the test's own that their window fills.
struct EditorHostTest : testing::Test {
    void SetUp() override {
        // With `-displayfd 1` the server picks a free display and writes its number to standard
        // output once it takes connections, so the line read below also says that it is ready.
        auto started = ChildProcess::start({"Xvfb", "-displayfd", "1", "-screen", "0", "640x480x24",
                                            "-noreset", "-nolisten", "tcp"});
        ASSERT_TRUE(started) << started.reason();
        server = *std::move(started);
        for (LineReader output(server->descriptor()); display.empty() && !output.hasEnded();) {
            for (const std::string& line : output.read()) {
                display = line;
            }
        }
        ASSERT_FALSE(display.empty());
        // This makes the folder a distribution.
        disk.write("Data/empty", "");
    }

    /// Runs a shell command in the distribution, with its standard error in the log. The leak
    /// check is off because the OpenGL driver is unloaded before it, with all that it holds.
    std::unique_ptr<ChildProcess> launch(const std::string& command) const {
        // The shell expands `$BIN` and opens the log, then `exec` puts the program in its place,
        // so that waiting gives the program's own exit code. `>>` lets the host and later commands
        // share one log.
        return *ChildProcess::start(
            {"env", "-C", disk.core.files.root(), "DISPLAY=:" + display, "SDL_VIDEODRIVER=x11",
             "SDL_MOUSE_FOCUS_CLICKTHROUGH=1", "ASAN_OPTIONS=detect_leaks=0",
             std::string("BIN=") + LUMENFOLD_BIN_DIR, "sh", "-c", "exec " + command + " 2>>log"});
    }

    void startHost(const std::string& file) { host = launch("\"$BIN/EditorHost\" " + file); }
    void xdotool(const std::string& commands) {
        ASSERT_EQ(launch("xdotool " + commands)->wait(), 0);
    }

    int finish() {
        host->closeInput();
        return host->wait();
    }

    std::string read(std::string_view path) const {
        const Result<std::string> text = disk.core.files.read(path);
        return text ? *text : "";
    }

    /// Until the log holds a text that many times.
    testing::AssertionResult waitFor(std::string_view text, int times = 1) const {
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        do {
            const std::string log = read("log");
            std::size_t at = log.find(text);
            // Each further search starts one character on and stops at the first miss, so `at`
            // ends as the place of occurrence number `times`, or as `npos`.
            for (int found = 1; found < times && at != std::string::npos; ++found) {
                at = log.find(text, at + 1);
            }
            if (at != std::string::npos) {
                return testing::AssertionSuccess();
            }
            std::this_thread::sleep_for(20ms);
        } while (std::chrono::steady_clock::now() < deadline);
        return testing::AssertionFailure() << "The log is:\n" << read("log");
    }

    test::TestCore disk;
    std::unique_ptr<ChildProcess> server;
    std::string display;
    std::unique_ptr<ChildProcess> host;
};

TEST_F(EditorHostTest, SavesWhatIsDrawnWithTheMouse) {
    disk.write("a.geo", "return {tDefaultGeometry = {tRect = {0, 0, 640, 480}, tPolygons = {}}}");
    startHost("a.geo");
    // Once this has come back, the window is open.
    host->sendLine(R"({"call": "triangulate"})");
    ASSERT_TRUE(waitFor("Saved"));

    // The window counts y downward and the geometry upward, over a height of 480. A stroke gives
    // the centre and half the side: 100 to the right makes the square from (200, 140) to (400,
    // 340).
    xdotool("mousemove 300 240 mousedown 1 mousemove 400 250 mouseup 1");
    ASSERT_TRUE(waitFor("Saved", 2));
    // With Alt the stroke makes a hole, here 20 each way from (280, 220).
    xdotool("keydown alt mousemove 280 260 mousedown 1 mousemove 300 260 mouseup 1 keyup alt");
    ASSERT_TRUE(waitFor("Saved", 3));
    // The corner (400, 340) is caught one unit off in both directions and moves by 50 to (450,
    // 340).
    xdotool("mousemove 401 141 mousedown 1 mousemove 451 141 mouseup 1");
    ASSERT_TRUE(waitFor("Saved", 4));
    host->sendLine(R"({"call": "triangulate"})");
    ASSERT_EQ(finish(), 0) << read("log");

    const CVCommon::Geo geo = *CVCommon::Geo::load(disk.core.files, "a.geo");
    EXPECT_EQ(*writeJson(geo.polygon({0, 1, 0})), "[[200,340],[450,340],[400,140],[200,140]]");
    EXPECT_EQ(*writeJson(geo.polygon({0, 1, 1})), "[[260,240],[300,240],[300,200],[260,200]]");
    const host::Mesh mesh = geo.createBuffers();
    // A ring of four points with a hole of four takes 4 + 4 + 2 - 2 = 8 triangles, so 24 indices.
    ASSERT_THAT(mesh.indices, SizeIs(24));
    double area = 0.0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](int k) {
            return mesh.vertices[mesh.indices[i + k]].position().xy();
        };
        area += std::abs(Math::cross(corner(1) - corner(0), corner(2) - corner(0))) / 2.0;
    }
    // The parallel sides of 250 and 200 average 225 over a height of 200, less the hole: 45000 -
    // 1600 = 43400. Overlapping triangles would raise the sum and gaps would lower it.
    EXPECT_EQ(area, 225 * 200 - 40 * 40);
}

TEST_F(EditorHostTest, RestartsThePreviewWhenTheSourceChanges) {
    const std::string source = "Unmunged/Effects/a.particles";
    const std::string built = "Linux/Munged/Effects/a.particles";
    const std::string restart = "loading particle system: Effects/a.particles";
    disk.write(source, "return {SIZE = {10}}");
    startHost(source);
    ASSERT_TRUE(waitFor(restart));

    host->sendLine(R"({"call": "modifyField", "args": [["SIZE", 2, 2], 25]})");
    ASSERT_TRUE(waitFor(restart, 2));
    // The indices of a path count from 1, so 25 is the second number of the second entry.
    EXPECT_THAT(read(built), HasSubstr("{1, 25, 0, 0}"));

    disk.write(source, "return {SIZE = {40}}");
    ASSERT_TRUE(waitFor(restart, 3));
    EXPECT_EQ(read(built), "return {SIZE = {40}}");
    EXPECT_EQ(finish(), 0);
    EXPECT_THAT(read("log"), testing::Not(HasSubstr("TT_Error")));
}

TEST_F(EditorHostTest, TellsAProgramOfChangedFiles) {
    // This script plays the program: `cat` copies what the host sends it to standard error, and
    // thus into the log.
    disk.write("game", "#!/bin/sh\necho started >&2\nexec cat >&2\n");
    std::filesystem::permissions(disk.core.files.resolve("game"),
                                 std::filesystem::perms::owner_all);
    startHost("./game");
    ASSERT_TRUE(waitFor("started"));

    disk.write("Data/Materials/a.material", "return {}");
    disk.write("Unmunged/b.particles", "return {}");
    EXPECT_TRUE(waitFor(R"(["Data/Materials/a.material"])"));
    EXPECT_TRUE(waitFor(R"(["Linux/Munged/b.particles"])"));
}

TEST_F(EditorHostTest, OpensTheSampleAndSaysWhyItCannotOpenABadDocument) {
    startHost(LUMENFOLD_SAMPLES_DIR "/misc.geo");
    EXPECT_EQ(finish(), 0) << read("log");

    disk.write("a.geo", "return {tIndices = {1}}");
    startHost("a.geo");
    // The host ends by itself here, so there is no need to close its input.
    EXPECT_EQ(host->wait(), 1);
    EXPECT_THAT(read("log"), HasSubstr("Cannot edit a.geo: tIndices: an index is out of range"));
}

}  // namespace
}  // namespace lumenfold::tools
