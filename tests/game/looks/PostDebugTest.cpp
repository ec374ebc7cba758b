#include "game/looks/views/PostDebug.h"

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
        int taken = kNUM_POST_BUFFERS;
        while (post.GetUnusedBuffer()) {
            --taken;
        }
        return taken;
    }

    PostDebug& views = looks.debugViews;
};

TEST_F(PostDebugTest, EveryViewBuildsItsWholeChainAndShowsSomething) {
    const auto expectView = [this](int passes, int buffers, auto view, auto... arguments) {
        (views.*view)(arguments...);
        SCOPED_TRACE(lines.back());
        EXPECT_EQ(countChainPasses(), passes);
        EXPECT_EQ(countBuffersTaken(), buffers);
        screen.render();
        pass();
        const Picture picture = screen.render();
        EXPECT_GT(picture.countOtherThan(picture.at(0, 0)), 20);
    };
    expectView(0, 0, &PostDebug::ShowGame);
    expectView(0, 0, &PostDebug::ShowUI);
    expectView(3, 1, &PostDebug::BasicComp);
    expectView(4, 2, &PostDebug::ShowFXAA);
    expectView(11, 3, &PostDebug::ShowBlur);
    expectView(5, 2, &PostDebug::ShowEnergyRipple);
    expectView(5, 2, &PostDebug::ShowTVNoise);
    expectView(6, 2, &PostDebug::ShowDirectionalBlur);
    expectView(12, 4, &PostDebug::ShowCrossBlur);
    expectView(4, 2, &PostDebug::ShowEdges);
    expectView(3, 3, &PostDebug::ShowAccum);
    expectView(5, 4, &PostDebug::ShowBlurredAccum);
    expectView(4, 4, &PostDebug::ShowAccumWithEdges, true);
    expectView(6, 4, &PostDebug::ShowAccumWithEdges, false);
    expectView(4, 4, &PostDebug::ShowWideAccumBlur);
    expectView(5, 4, &PostDebug::ShowAccumFlow);
    expectView(5, 5, &PostDebug::ShowAccumFlowWithEdges, true);
    expectView(6, 5, &PostDebug::ShowAccumFlowWithEdges, false);
    expectView(6, 6, &PostDebug::ShowBlurredRemap, 0.0, 0, true);
    expectView(5, 6, &PostDebug::ShowBlurredRemap, 0.3, 1, false);
    expectView(5, 6, &PostDebug::ShowBlurredRemap, 0.0, 2, false);
    // Without a gradient the remap is skipped.
    expectView(4, 6, &PostDebug::ShowBlurredRemap, 0.0, 3, false);
}

TEST_F(PostDebugTest, TheCompositeIsThePictureThatIsDrawnDirectly) {
    post.Reset();
    scene.glowRing.Enable(true);
    pass(2);
    const Picture direct = screen.render();
    views.BasicComp();
    const Picture composite = screen.render();
    for (int y = 0; y < direct.height(); ++y) {
        for (int x = 0; x < direct.width(); ++x) {
            // Under alpha blending, added light hides a little of what lies behind it.
            ASSERT_THAT(composite.at(x, y), IsColor(direct.at(x, y), 0.35)) << x << ", " << y;
        }
    }
    EXPECT_THAT(composite.average(), IsColor(direct.average(), 0.03));

    views.ShowBackground();
    EXPECT_EQ(screen.render().countOtherThan(direct.at(0, 45)), 0);
    views.ShowGame();
    EXPECT_THAT(screen.render().at(0, 45), IsColor(kBlack));
}

TEST_F(PostDebugTest, TheStarsOfTheCrossBlurEndWithTheirView) {
    views.ShowCrossBlur();
    views.ShowCrossBlur();
    pass();
    EXPECT_EQ(countEffects("SwirlyStarsB"), 1);
    views.ShowEdges();
    pass();
    EXPECT_EQ(countEffects("SwirlyStarsB"), 0);
}

}  // namespace
}  // namespace lumenfold::test
