/*
 * Checks where the two letterbox bars lie after a change of screen size, and that they leave no
 * mark on the rendered picture.
 */
#include "game/screens/splash/Letterbox.h"

#include <gtest/gtest.h>

#include "support/scene/TestScene.h"

namespace lumenfold::test {
namespace {

TEST(LetterboxTest, TheBarsFitTheBandsOutsideTheDrawingAreaButNeverShow) {
    struct Case {
        host::PixelSize screen;
        double band;
    };
    TestScene game;
    game.constants.BGColor = kWhite;
    Letterbox letterbox(game.constants, game.library.graphics,
                        *game.scene.renderer.mLetterboxLayer);

    // The drawing area is 0.9 of the width at 16:9. For 1024 by 768 that is 921.6 by 518.4, which
    // leaves (768 - 518.4) / 2 = 124.8 above and below.
    for (const Case& each : {Case{{1024, 768}, 124.8}, Case{{1280, 720}, 36.0}}) {
        const double width = each.screen.width;
        const double height = each.screen.height;
        game.screen.resize(each.screen);
        // The letterbox does not follow the screen by itself here, so it is told the new size
        // before its bounds are read.
        letterbox.OnScreenResize(width, height);

        const Box first = letterbox.Bars().Props()[0].worldBounds().value();
        const Box second = letterbox.Bars().Props()[1].worldBounds().value();
        EXPECT_NEAR(first.max.y, -height / 2.0 + each.band, 1e-3);
        EXPECT_NEAR(second.min.y, height / 2.0 - each.band, 1e-3);
        EXPECT_NEAR(first.min.x, -2.5 * width, 1e-3);
        EXPECT_NEAR(second.max.x, 1.5 * width, 1e-3);
        EXPECT_EQ(game.screen.render().countOtherThan(kWhite), 0);
    }
}

}  // namespace
}  // namespace lumenfold::test
