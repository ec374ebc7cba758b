/*
 * Checks the turning arcs, sounds and labels that show a new player where to touch. The fixture
 * runs Init and then InitForIntro, after which InputTutorial::Update moves everything on by one
 * frame step. The arcs are read straight from the shapes in the game layer, so their speed, length
 * and colour can be measured without drawing. The labels belong to the boxes of the shared HUD and
 * follow a waiting time of their own.
 */
#include "game/screens/tutorial/InputTutorial.h"

#include <gtest/gtest.h>

#include "base/Math.h"
#include "support/screens/TestScreens.h"

namespace lumenfold::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct InputTutorialTest : testing::Test, TestScreens {
    static constexpr double kRadius = 0.35 * kHeight;
    /// The arcs, in the order in which they enter the layer.
    enum Arc { RightOuter, RightInner, LeftOuter, LeftInner };

    InputTutorialTest() {
        // Must be read before Init adds the arcs, as the layer may already hold other props.
        firstArc = scene.renderer.mGameLayer.propCount();
        tutorial.Init();
        tutorial.InitForIntro();
    }

    void wait(double seconds) {
        playFor(seconds, [this] { tutorial.Update(); });
    }

    // Returns a copy, so a shape read before an update keeps its old angles. A prop of another
    // kind makes the cast throw.
    native::Shape shapeOf(Arc arc) const {
        return dynamic_cast<const native::ShapeProp&>(
                   *scene.renderer.mGameLayer.props().at(firstArc + arc))
            .shapes()[0];
    }

    /// In half turns a second, over one pass.
    double speedOf(Arc arc) {
        const double before = shapeOf(arc).arcStart;
        tutorial.Update();
        // The remainder folds the difference into half a turn either way, so a start that wraps
        // from 6.2 to 0.1 counts as about +0.18 and not as -6.1. The arc must therefore turn less
        // than half a turn in a pass. Each call also moves the other arcs on.
        return std::remainder(shapeOf(arc).arcStart - before, Math::twoPi) / constants.FrameStep /
               Math::pi;
    }

    InputTutorial tutorial{{.constants = constants,
                            .audio = audio.manager,
                            .stage = scene.renderer,
                            .text = scene.textManager,
                            .charges = charges,
                            .hud = screens.hud}};
    int firstArc = 0;
};

TEST_F(InputTutorialTest, TheTargetsShowOnlyOnceGivenASizeAndGoSilentlyWhenDisabled) {
    wait(0.1);
    EXPECT_EQ(screen.render().countOtherThan(kBlack), 0);
    tutorial.SetBeamCompleteAmount(0.0);
    wait(0.1);
    EXPECT_NEAR(screen.render().extentAgainst(kBlack).width(), 2.0 * 2.05 * kRadius * 640.0 / 650.0,
                4.0);
    EXPECT_THAT(audio.played,
                ElementsAre("Zelkan/SFX/HoldTwirl_RIGHT", "Zelkan/SFX/HoldTwirl_LEFT"));
    EXPECT_GT(loudness(), 0.05);

    tutorial.Disable();
    // No update runs in between, so Disable itself has to take the targets off the screen and stop
    // the sounds.
    EXPECT_EQ(screen.render().countOtherThan(kBlack), 0);
    EXPECT_EQ(loudness(), 0.0);
}

TEST_F(InputTutorialTest, TheArcsTurnAgainstEachOtherAndWhirlNearACharge) {
    EXPECT_NEAR(speedOf(RightOuter), 0.25, 1e-6);
    EXPECT_NEAR(speedOf(RightInner), -0.25, 1e-6);
    EXPECT_NEAR(speedOf(LeftOuter), -0.25, 1e-6);
    EXPECT_NEAR(speedOf(LeftInner), 0.25, 1e-6);

    // At 1.4 radii the charge has no effect yet, while at 1.5 it has the full one. Only the arcs
    // on its side speed up and change colour.
    EXPECT_EQ(tutorial.UpdateChargeNearInputProp({-1.4 * kRadius, 0.0}), 0.0);
    EXPECT_EQ(tutorial.UpdateChargeNearInputProp({-1.5 * kRadius, 0.0}), 1.0);
    EXPECT_NEAR(speedOf(LeftInner), 8.0, 1e-6);
    EXPECT_THAT(shapeOf(LeftOuter).color, IsColor(constants.Color1));
    EXPECT_THAT(shapeOf(RightOuter).color, IsColor(constants.Color3));

    wait(1.1);
    EXPECT_NEAR(speedOf(LeftInner), 0.25, 1e-6);
    EXPECT_THAT(shapeOf(LeftOuter).color, IsColor(constants.Color3));
    EXPECT_NEAR(shapeOf(LeftInner).arcEnd - shapeOf(LeftInner).arcStart, 1.25 * Math::pi, 1e-6);
    // With a length of 1.25 pi and an end held to two pi, the start can be at most 0.75 pi.
    EXPECT_LE(shapeOf(LeftInner).arcEnd, Math::twoPi);
}

TEST_F(InputTutorialTest, TheLabelsComeAfterAWaitAndRetractWhenItRestarts) {
    const TutorialBox& left = screens.hud.TutorialBoxes()[1];
    wait(1.9);
    EXPECT_FALSE(left.IsUsed());
    wait(0.25);
    EXPECT_GT(left.DrawRatio(), 0.0);
    // The box is drawn first and its words follow: after 2.15 seconds it is opening, and after 2.4
    // both labels can be read.
    EXPECT_THAT(textLines(), IsEmpty());
    wait(0.25);
    const double size = kHeight / 20.0;
    // Five letters put the centres at 9.8 + 2.5 and -14.8 + 2.5, so the labels lie 12.3 letters to
    // either side of the middle.
    EXPECT_THAT(wordsOf(*this), ElementsAre(IsWord("touch", size, {9.8, -4.2}, constants.Color1),
                                            IsWord("touch", size, {-14.8, -4.2})));

    tutorial.ClearHUDText();
    tutorial.Update();
    EXPECT_THAT(textLines(), IsEmpty());
    wait(0.3);
    EXPECT_EQ(left.DrawRatio(), 0.0);
    // More than 2.15 seconds have now passed since the clearing, which was enough to open the box
    // the first time. So the new wait does not count from the clearing but from a later moment.
    wait(1.9);
    EXPECT_EQ(left.DrawRatio(), 0.0);
    wait(0.5);
    EXPECT_EQ(textLines().size(), 2U);
}

}  // namespace
}  // namespace lumenfold::test
