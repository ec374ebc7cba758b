/*
 * Drives whole games by script commands and typed keys, and checks the debug display, the object
 * reports, the debug keys and the performance test. Many checks read the log: a test clears the
 * collected lines, runs one pass or more, and looks at what was logged since. The debug keys need
 * UsePostEffectDebugInput switched on first, and act in the pass that follows their arrival.
 */
#include <algorithm>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "host/input/DesktopInput.h"
#include "support/input/SystemKeys.h"
#include "support/playtest/Playtest.h"
#include "support/render/TestDisplay.h"

namespace lumenfold {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::MatchesRegex;
using testing::Not;
using testing::StartsWith;

struct DebugAidsTest : testing::Test, test::Playtest {
    DebugAidsTest() : Playtest({.size = {160, 90}}) {}

    // Every test on this fixture also fails if the game has complained about something by its end.
    void TearDown() override { EXPECT_THAT(complaints(), IsEmpty()); }

    DebugDisplay& display() { return game().debug.g_DebugDisplay.value(); }
    test::Picture shot() { return test::capturePicture(session().host.device); }
    bool isFiltered() { return game().looks.post.rScreen->areFullScreenEffectsEnabled(); }

    /// Types the keys in one pass, and gives the lines that it logged.
    std::vector<std::string> type(std::string_view keys) {
        // Older lines are dropped first, so the result holds only what these keys and their pass
        // have logged. The keys queue up until "run 1", which lets a test see how several keys of
        // one pass affect each other. The checks are EXPECT, because ASSERT cannot stand in a
        // function that returns a value.
        lines.clear();
        for (const char key : keys) {
            EXPECT_TRUE(run(fmt::format("key {}", key)));
        }
        EXPECT_TRUE(run("run 1"));
        EXPECT_THAT(complaints(), IsEmpty());
        return lines;
    }
};

TEST_F(DebugAidsTest, TheDisplayListsItsValuesInTheOrderOfTheirArrival) {
    ASSERT_TRUE(run("set ShowDebugInfo true \n run 40"));
    EXPECT_THAT(display().Text(), MatchesRegex(R"(FPS: 30\.00 RES: 160x90 SND: [0-9.]+ FIL: 0 )"));
    game().looks.debugViews.ShowEdges();
    ASSERT_TRUE(run("size 320 180 \n run 1"));
    // RES follows the resized window, and FIL goes from 0 to 4 because ShowEdges has chosen a
    // view. The other fields keep their places.
    EXPECT_THAT(display().Text(), MatchesRegex(R"(FPS: 30\.00 RES: 320x180 SND: [0-9.]+ FIL: 4 )"));
    EXPECT_EQ(display().Report(), nullptr);
}

TEST(DebugDisplay, ShowsTheSameBarInTheCornerWithAndWithoutPostEffects) {
    std::vector<test::Picture> pictures;
    for (const bool usePost : {true, false}) {
        test::Playtest game({.size = {400, 226}});
        ASSERT_TRUE(game.run(
            fmt::format("set ShowDebugInfo true \n set UsePostEffects {} \n run 2", usePost)));
        pictures.push_back(test::capturePicture(game.session().host.device));
    }
    for (const test::Picture& picture : pictures) {
        // The pixel at (359, 15) differs from its right and its lower neighbour, so it is the last
        // one of the bar. A bar that starts at (0, 0) is thus 360 wide and 16 high.
        EXPECT_THAT(picture.at(359, 15), Not(test::IsColor(picture.at(360, 15))));
        EXPECT_THAT(picture.at(359, 15), Not(test::IsColor(picture.at(359, 16))));
        // The "F" of "FPS" stands upright: its top is wider than its foot.
        EXPECT_THAT(picture.at(6, 0), test::IsColor(kWhite, 0.2));
        EXPECT_THAT(picture.at(3, 7), test::IsColor(kWhite, 0.2));
        // Right of the foot of the "F" the plain bar shows through. Were the letter upside down,
        // its wide arm would be here.
        EXPECT_THAT(picture.at(6, 8), test::IsColor(picture.at(359, 15), 0.1));
    }
}

TEST_F(DebugAidsTest, TheReportsTellWhatAFrameCostsAndWhichObjectsHaveCome) {
    ASSERT_TRUE(run("set ShowDebugInfo true \n set ShowFullProfilingInfo true"));
    // The driver sets its switches after the step of start-up that would have done this.
    game().debug.objectReports.EnableHistogram();
    ASSERT_TRUE(run("run 300"));
    EXPECT_THAT(display().Report()->box.text(), HasSubstr("Draw calls"));
    EXPECT_THAT(display().Report()->box.text(), HasSubstr("Music"));
    EXPECT_TRUE(logged("Host runtime objects"));
    EXPECT_FALSE(logged(" - orig: "));

    std::array<host::Prop, 3> probes;
    const auto addProbe = [&](std::size_t index) {
        probes.at(index).setTypeName("Probe");
        game().scene.renderer.mUILayer.insertProp(probes.at(index));
    };
    // The result is a copy, while `lines` keeps the same text, so a check can still read `lines`
    // after the call.
    const auto metrics = [this] {
        lines.clear();
        display().ShowScriptDebugMetrics();
        return lines;
    };
    addProbe(0);
    // A type that came after the last count is not listed yet. The 300 passes below take it in,
    // with the one probe present then as its initial number.
    EXPECT_THAT(metrics(), Not(Contains(HasSubstr("Probe"))));
    EXPECT_THAT(lines.at(6), MatchesRegex(R"(   - type Prop: [0-9]+  \( initial=[0-9]+ \))"));
    ASSERT_TRUE(run("run 300"));

    addProbe(1);
    addProbe(2);
    // The change is counted from the report before, not from the initial number: two more probes
    // make 1 into 3, which is +2. Taking one away then gives 2 and -1, though 2 is still above the
    // initial 1.
    EXPECT_THAT(metrics(), Contains("   - type Probe: 3 *** ( +2 ) ( initial=1 )"));
    probes[2].removeFromLayer();
    EXPECT_THAT(metrics(), Contains("   - type Probe: 2 *** ( -1 ) ( initial=1 )"));
    ASSERT_TRUE(run("run 300"));
    // The regular report compares with the first count instead: 1 then, 2 now. In the first 300
    // passes no such line was logged.
    EXPECT_THAT(lines, Contains(" * Probe - orig: 1 cur: 2"));
}

TEST_F(DebugAidsTest, KeysShowBuffersViewsAndLooksOnlyWhenSwitchedOn) {
    ASSERT_TRUE(startLevel(1));
    type("q");
    EXPECT_FALSE(isFiltered());

    ASSERT_TRUE(run("set UsePostEffectDebugInput true"));
    // The order of the rows matters, since 9 steps on from where it last stood: 2, 3, 4, then
    // round to 1. The 8 in between moves the quarter buffers and leaves that count alone.
    const std::pair<const char*, const char*> keys[] = {
        {"3", "show buffer: 3"},          {"9", "show eighth buffer: 2"},
        {"9", "show eighth buffer: 3"},   {"8", "show quarter buffer: 2"},
        {"9", "show eighth buffer: 4"},   {"9", "show eighth buffer: 1"},
        {"q", "Show Basic Comp"},         {"r", "Show Background"},
        {"t", "Show Directional Blur"},   {"y", "Show Edges"},
        {"u", "Show Energy Ripple"},      {"i", "Show TV Noise"},
        {"op", "Show Accum with Edges"},  {"[", "Show wide accum blur"},
        {"a", "Show Accum Flow"},         {"sd", "Show Accum Flow With Edges"},
        {"FgH", "Show blurred remap"},    {"Gh", "Show blurred remap"},
        {"j", "Show Cross Blur"},         {",", "PostState_Level1: Start"},
        {".", "PostState_Level1: Build"}, {"/", "PostState_Level1: Bonus"},
    };
    for (const auto& [typed, line] : keys) {
        // Each character has to log the line once, so "op" needs it twice and "FgH" three times.
        // This shows that all the keys of a group lead to the same view.
        EXPECT_EQ(std::ranges::count(type(typed), line), std::string_view(typed).size()) << typed;
    }
    // Case counts: "F" shows the blurred remap, while "f" does nothing.
    EXPECT_THAT(type("f"), IsEmpty());
    EXPECT_THAT(type("7"), ElementsAre("show buffer: 7", "show half buffer: 2"));
    EXPECT_TRUE(isFiltered());
    // q alone would switch a view on. Both keys arrive in one pass, and although n is typed first,
    // it has the last word.
    type("nq");
    EXPECT_FALSE(isFiltered()) << "the looks are tested after the views";

    const Scene& scene = game().scene;
    // The keys are tested as toggles, so the state before is kept and need not be a certain one.
    const std::pair before{scene.grid.IsEnabled(), scene.chargeField.IsEnabled()};
    type("zx");
    EXPECT_NE(scene.grid.IsEnabled(), before.first);
    EXPECT_NE(scene.chargeField.IsEnabled(), before.second);
}

TEST_F(DebugAidsTest, KeysPushTheGameOn) {
    ASSERT_TRUE(startLevel(1));
    ASSERT_TRUE(run("set UsePostEffectDebugInput true"));
    EXPECT_THAT(type("V"), Contains("Forcing Build State"));
    EXPECT_TRUE(run("until LevelState LevelStateBuild 20"));

    ASSERT_TRUE(run("set CurrentGameLevel 9"));
    EXPECT_THAT(type("c"), Contains("Constants.CurrentGameLevel: 10"));
    // Level 10 is the last, so the next press goes round to 1.
    EXPECT_THAT(type("c"), Contains("Constants.CurrentGameLevel: 1"));
    EXPECT_THAT(type("K"), Contains("Killing Game"));
    EXPECT_TRUE(run("until GameState GameStatePost 0.1"));
}

TEST_F(DebugAidsTest, TheDesktopsKeysActByWhatTheyType) {
    ASSERT_TRUE(startLevel(1));
    ASSERT_TRUE(run("set UsePostEffectDebugInput true"));
    host::DesktopInput desktop{session().host.input, session().host.core.log};
    // Shift and 1 type what is no key of the views; with Caps Lock on, k alone types a capital.
    test::pushKeyDown(SDLK_LSHIFT);
    // The second argument is the text that the key types. The key code of 1 comes with "!", and k
    // comes with a capital without Shift, so only the text can explain what happens below.
    test::pushKeyDown(SDLK_1, "!");
    test::pushKeyUp(SDLK_LSHIFT);
    test::pushKeyDown(SDLK_k, "K");
    // The poll has to come before the pass, since it moves the pushed events into the session's
    // input, where the game finds them.
    desktop.poll(session().game.constants.FrameStep);
    lines.clear();
    ASSERT_TRUE(run("run 1"));
    EXPECT_THAT(lines, Not(Contains("show buffer: 1")));
    EXPECT_THAT(lines, Contains("Killing Game"));
}

TEST_F(DebugAidsTest, ThePerformanceTestRunsToItsEndThoughItsBuffersRunOut) {
    ASSERT_TRUE(
        run("set ShowDebugInfo true \n run 1 \n set DesiredGameState GameStatePerformanceTest"));
    // Twelve loads of 10 passes make the 120 that the result line names. Its 33.3 is the
    // milliseconds of one pass at 30 frames a second.
    for (int load = 1; load <= 12; ++load) {
        ASSERT_TRUE(run("run 10"));
        EXPECT_LT(shot().count(kWhite), 160 * 90 / 2) << "a missing buffer is shown at " << load;
    }
    EXPECT_THAT(lines.back(), StartsWith("PerformanceTest.AveragePerformance: 120 = 33.3"));
    EXPECT_THAT(display().Text(), EndsWith("FIL: 29 VIZ: High "));

    ASSERT_TRUE(run("run 1"));
    EXPECT_EQ((*this)["GameState"], "GameStateTitle");
    EXPECT_FALSE(isFiltered());
    // A mean of 33.3 ms would by itself give low quality, so high comes from the override. Only
    // the desired quality has changed by now; the one in use is still low.
    EXPECT_EQ(game().constants.DesiredVisualQuality, VisualQualityLevelHigh);
    EXPECT_EQ(game().constants.VisualQuality, VisualQualityLevelLow);
}

TEST_F(DebugAidsTest, WithoutTheOverrideTheMeanPassTimeDecidesTheQuality) {
    ASSERT_TRUE(run("set ShowDebugInfo false \n run 1"));
    EXPECT_FALSE(game().debug.g_DebugDisplay);
    PerformanceTest& performance = game().debug.performanceTest;
    host::Clock& clock = session().clock;
    // The values lie a tenth of a millisecond to either side of the two bounds, 17 ms and 24 ms.
    // Longer passes mean lower quality.
    const std::pair<double, VisualQualityLevel> cases[] = {{16.9, VisualQualityLevelUltra},
                                                           {17.1, VisualQualityLevelHigh},
                                                           {23.9, VisualQualityLevelHigh},
                                                           {24.1, VisualQualityLevelLow}};
    for (const auto& [milliseconds, quality] : cases) {
        performance.Start();
        // Cleared after Start, so that no override is left when the mean is judged.
        performance.OverrideQuality.reset();
        for (int pass = 0; pass < 120; ++pass) {
            // No game pass runs here. The clock alone is moved on, so 120 updates at 16.9 ms
            // measure just that mean.
            clock.waitUntil(clock.now() + milliseconds / 1000.0);
            performance.Update();
        }
        EXPECT_EQ(game().constants.DesiredVisualQuality, quality) << milliseconds;
    }
}

TEST(DebugJump, PreparesTheTitleRevealWithoutAskingForAState) {
    test::Playtest game;
    ASSERT_TRUE(game.startLevel(1));
    ASSERT_TRUE(game.run("autoplay on \n until mNumBitsHit 1 20"));
    Constants& constants = game.game().constants;
    // Set to something other than the expected state, so that the check for LevelStateStart cannot
    // pass by what was there before.
    constants.DesiredLevelState = LevelStateBuild;

    game.game().rules.States().DebugJumpGameState();

    EXPECT_THAT(game["notes"], testing::IsEmpty());
    EXPECT_EQ(constants.DesiredLevelState, LevelStateStart);
    // The game state that is asked for stays as it was: the jump clears the notes and resets the
    // level state, and leaves the change itself to its caller.
    EXPECT_EQ(constants.DesiredGameState, GameStateInGame);
}

}  // namespace
}  // namespace lumenfold
