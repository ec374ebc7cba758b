/*
 * Counts what the post effects' debug views take and looks at what they draw. The fixture puts the
 * look of level 1 on a small screen, and a test then calls a view and renders. Pass counts come
 * from the device and buffer counts from draining the pool, so a view has to give back what the
 * one before it took. Complaints left in the log fail the test at TearDown.
 */
#include "game/looks/views/PostDebug.h"

#include <functional>

#include <gmock/gmock.h>

#include "support/looks/TestLooks.h"

namespace lumenfold::test {
namespace {

using testing::IsEmpty;

struct PostDebugTest : testing::Test, TestLooks {
    PostDebugTest() : TestLooks({.size = {160, 90}}) {
        post.Preload();
        show("level1");
        startGame();
        pass(10);
    }

    void TearDown() override { EXPECT_THAT(complaints(), IsEmpty()); }

    /// Without the scene's three, the screen quad and the overlay.
    int countChainPasses() const {
        return static_cast<int>(screen.device.renderPasses().size()) - 5;
    }

    int countBuffersTaken() {
        // Draining the pool turns its free buffers into a count: with three in use, all but three
        // can still be had, and 3 remains. No buffer is free afterwards.
        int taken = kNUM_POST_BUFFERS;
        while (post.GetUnusedBuffer()) {
            --taken;
        }
        return taken;
    }

    PostDebug& views = looks.debugViews;
};

TEST_F(PostDebugTest, EveryViewBuildsItsWholeChainAndShowsSomething) {
    const auto expectView = [this](int passes, int buffers, const std::function<void()>& show) {
        show();
        // The trace is the last line logged, so it has to be read after show() has run.
        SCOPED_TRACE(lines.back());
        EXPECT_EQ(countChainPasses(), passes);
        EXPECT_EQ(countBuffersTaken(), buffers);
        screen.render();
        pass();
        // Only this second picture is judged, after one has been rendered and a pass has run. A
        // picture of a single colour would count 0 against its own corner.
        const Picture picture = screen.render();
        EXPECT_GT(picture.countOtherThan(picture.at(0, 0)), 20);
    };
    expectView(0, 0, [&] { views.ShowGame(); });
    expectView(0, 0, [&] { views.ShowUI(); });
    expectView(3, 1, [&] { views.BasicComp(); });
    expectView(4, 2, [&] { views.ShowFXAA(); });
    expectView(11, 3, [&] { views.ShowBlur(); });
    expectView(5, 2, [&] { views.ShowEnergyRipple(); });
    expectView(5, 2, [&] { views.ShowTVNoise(); });
    expectView(6, 2, [&] { views.ShowDirectionalBlur(); });
    expectView(12, 4, [&] { views.ShowCrossBlur(); });
    expectView(4, 2, [&] { views.ShowEdges(); });
    expectView(3, 3, [&] { views.ShowAccum(); });
    expectView(5, 4, [&] { views.ShowBlurredAccum(); });
    expectView(4, 4, [&] { views.ShowAccumWithEdges(true); });
    expectView(6, 4, [&] { views.ShowAccumWithEdges(false); });
    expectView(4, 4, [&] { views.ShowWideAccumBlur(); });
    expectView(5, 4, [&] { views.ShowAccumFlow(); });
    expectView(5, 5, [&] { views.ShowAccumFlowWithEdges(true); });
    expectView(6, 5, [&] { views.ShowAccumFlowWithEdges(false); });
    expectView(6, 6, [&] { views.ShowBlurredRemap(0.0, 0, true); });
    expectView(5, 6, [&] { views.ShowBlurredRemap(0.3, 1, false); });
    expectView(5, 6, [&] { views.ShowBlurredRemap(0.0, 2, false); });
    // Without a gradient the remap is skipped.
    expectView(4, 6, [&] { views.ShowBlurredRemap(0.0, 3, false); });
}

TEST_F(PostDebugTest, TheCompositeIsThePictureThatIsDrawnDirectly) {
    post.Reset();
    scene.glowRing.Enable(true);
    pass(2);
    const Picture direct = screen.render();
    views.BasicComp();
    // No pass runs between the two pictures, so both show the same moment.
    const Picture composite = screen.render();
    for (int y = 0; y < direct.height(); ++y) {
        for (int x = 0; x < direct.width(); ++x) {
            // Under alpha blending, added light hides a little of what lies behind it.
            ASSERT_THAT(composite.at(x, y), IsColor(direct.at(x, y), 0.35)) << x << ", " << y;
        }
    }
    // The wide tolerance for single pixels would let a general shift in brightness through; the
    // average does not.
    EXPECT_THAT(composite.average(), IsColor(direct.average(), 0.03));

    views.ShowBackground();
    // Row 45 of 90 is bare at the left edge: the background alone has this colour all over, and
    // the game without it is black there.
    EXPECT_EQ(screen.render().countOtherThan(direct.at(0, 45)), 0);
    views.ShowGame();
    EXPECT_THAT(screen.render().at(0, 45), IsColor(kBlack));
}

TEST_F(PostDebugTest, TheStarsOfTheCrossBlurEndWithTheirView) {
    views.ShowCrossBlur();
    // The second call has to end the stars of the first, or two effects would be counted.
    views.ShowCrossBlur();
    pass();
    EXPECT_EQ(countEffects("SwirlyStarsB"), 1);
    views.ShowEdges();
    pass();
    EXPECT_EQ(countEffects("SwirlyStarsB"), 0);
}

}  // namespace
}  // namespace lumenfold::test
