/*
 * Checks the title state, which shows two logos in turn and preloads behind the first. The fixture
 * plays the part of the game loop in a task that updates the title, awaits a due preload and
 * passes on button presses, until the title asks for another state. Counting those passes gives
 * the length of each splash, 107 when left alone, and the moment of the preload. The last test
 * steps the title directly instead, to look at the logos.
 */
#include "game/screens/splash/TitleScreen.h"

#include <gtest/gtest.h>

#include "support/scene/TestScene.h"

namespace lumenfold::test {
namespace {

struct TitleScreenTest : testing::Test, TestScene {
    TitleScreenTest() {
        title.OnScreenResize();
        title.Show();
    }

    /// Runs the title state to its end, with a button held on the passes from `first` to `last`.
    host::Task run(int first, int last) {
        while (constants.DesiredGameState == GameStateTitle) {
            ++passes;
            title.Update();
            if (title.IsPreloadDue()) {
                co_await title.Preload();
            }
            // The request comes after Update, so it takes effect on the next pass at the earliest.
            // Passes count from 1, which makes a range of 0 to 0 mean no press at all.
            if (first <= passes && passes <= last) {
                title.RequestClear();
            }
            co_await core.scheduler.nextFrame();
        }
    }

    void runToEnd(int first, int last) {
        const host::TaskHandle task = core.scheduler.start(run(first, last));
        runFor(10.0);
    }

    // Relies on the logo being the newest prop of the layer.
    const host::Prop& logo() const { return *scene.renderer.mGameLayer.props().back(); }

    int passes = 0;
    std::vector<int> preloads;
    // Declared after the counters because its callback uses them: members are destroyed in reverse
    // order, so the title goes first.
    TitleScreen title{{.constants = constants,
                       .graphics = library.graphics,
                       .renderer = scene.renderer,
                       .preloadPost = [this] { preloads.push_back(passes); }},
                      scene.renderer.mGameLayer};
};

TEST_F(TitleScreenTest, LeftAloneItPreloadsOnceBehindTheFirstLogoAndAsksForThePreIntro) {
    // Taken after the constructor has shown the title, so the logo is included and must be gone at
    // the end.
    const int propsWithLogo = scene.renderer.mGameLayer.propCount();
    runToEnd(0, 0);

    EXPECT_EQ(passes, 2 * 107);
    EXPECT_THAT(preloads, testing::ElementsAre(38));
    EXPECT_EQ(constants.DesiredGameState, GameStatePreIntro);
    EXPECT_EQ(scene.renderer.mGameLayer.propCount(), propsWithLogo - 1);
    EXPECT_THAT(complaints(), testing::IsEmpty());
}

TEST_F(TitleScreenTest, APressCutsOnlyTheSplashThatItFallsIn) {
    runToEnd(50, 55);
    // The press ends the first splash at pass 62. The second still takes its full 107, so a press
    // is not carried over.
    EXPECT_EQ(passes, 62 + 107);
}

TEST_F(TitleScreenTest, AHeldButtonCutsBothSplashesBeforeAnyPreload) {
    runToEnd(1, 1000);
    // Both splashes together end well before pass 38, at which the preload would have come due.
    EXPECT_EQ(passes, 17);
    EXPECT_THAT(preloads, testing::IsEmpty());
}

TEST_F(TitleScreenTest, EachLogoFadesInAndOutWithinItsSquare) {
    const auto update = [this] { title.Update(); };
    // The four steps stop at passes 19, 50, 87 and 157. The first and third fall halfway through
    // the fades of the first logo, the second shows it in full, and the last lies 50 passes into
    // the second splash.
    play(19, update);
    EXPECT_NEAR(logo().color().a, 0.5, 0.01);
    play(31, update);
    const Picture partner = screen.render();
    play(37, update);
    EXPECT_NEAR(logo().color().a, 0.5, 0.01);
    play(70, update);
    const Picture maker = screen.render();

    EXPECT_FALSE(partner == maker);
    // The side is 408.8 pixels. A logo may be narrower than its square but must fill more than
    // half of it, and its centre stays near the middle of a picture 1280 wide.
    const double side = 0.7 * (648.0 - 64.0);
    for (const Picture& picture : {partner, maker}) {
        const Rect extent = picture.extentAgainst(kBlack);
        EXPECT_THAT(extent.width(),
                    testing::AllOf(testing::Gt(side * 0.5), testing::Le(side + 2.0)));
        EXPECT_NEAR(extent.center().x, 640.0, 10.0);
    }
}

}  // namespace
}  // namespace lumenfold::test
