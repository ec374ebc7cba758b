/*
 * Drives a ColorManager through line modes, interrupts and game states, and reads the results from
 * the Constants it writes to. A test picks a mode, feeds in a heartbeat through the fixture and
 * checks the pen width, beat scale and colour mode that follow. Palette changes stay inside the
 * manager until they are published.
 */
#include "game/scene/ColorManager.h"

#include <gtest/gtest.h>

#include "game/Constants.h"

namespace lumenfold {
namespace {

class ColorManagerTest : public testing::Test {
protected:
    ColorManagerTest() { colors.Init(); }

    double widthAt(double heartbeat) {
        constants.Heartbeat = heartbeat;
        colors.Update();
        return constants.BasePenWidth;
    }

    Constants constants;
    // Declared before colors, whose constructor takes constants and a callback that writes here.
    double clockRate = 0.0;
    ColorManager colors{constants, [this](double rate) { clockRate = rate; }};
};

TEST_F(ColorManagerTest, ThePaletteShowsOnlyOnceItIsPublished) {
    colors.Color2 = {0.1, 0.2, 4.0, 0.5};
    colors.BadEffectColor = {0.5, 0.0, 0.0, 0.5};
    colors.SetLineModeComplete(0.0);
    EXPECT_EQ(constants.Color2, kBlack);

    colors.SetColor();

    // The component of 4.0 passes through unclamped, while the alpha of 0.5 is published as 1.0.
    // BadEffectColor keeps its alpha.
    EXPECT_EQ(constants.Color2, (Color{0.1, 0.2, 4.0, 1.0}));
    EXPECT_EQ(constants.BadEffectColor, colors.BadEffectColor);
}

TEST_F(ColorManagerTest, EachLineModeSwingsBetweenItsOwnWidths) {
    colors.SetLineModeInGame();
    EXPECT_EQ(widthAt(0.5), 14.5);
    EXPECT_EQ(constants.BeatScale, 2.0);

    colors.SetLineModeIntro();
    EXPECT_EQ(widthAt(0.25), 4.0);
    EXPECT_EQ(constants.BeatScale, 0.25);
    EXPECT_EQ(constants.ColorMode, ColorModeIntro);

    colors.SetLineModeComplete(1.0);
    EXPECT_DOUBLE_EQ(widthAt(0.5), 1.005);
    EXPECT_DOUBLE_EQ(clockRate, 0.1);
    EXPECT_EQ(constants.BeatScale, 0.25);
    EXPECT_EQ(constants.ColorMode, ColorModeInGame);
}

TEST_F(ColorManagerTest, AnInterruptHoldsTheWidthForTwelvePassesAndIsNotProlonged) {
    colors.Interrupt();
    colors.Color3 = kWhite;
    for (int pass = 1; pass <= 12; ++pass) {
        // Interrupting again in each pass must not restart the count, or the width would still be
        // held after pass 12.
        colors.Interrupt();
        EXPECT_EQ(widthAt(1.0), 4.0) << pass;
        // The new Color3 is published by the interrupt itself, from the fourth pass on, without a
        // call to SetColor.
        EXPECT_EQ(constants.Color3 == kWhite, pass >= 4) << pass;
    }

    EXPECT_FALSE(colors.IsInterrupted());
    EXPECT_EQ(widthAt(1.0), 7.0);
}

TEST_F(ColorManagerTest, AtGameOverOnlyAnInterruptChangesTheWidth) {
    EXPECT_EQ(widthAt(1.0), 7.0);
    constants.GameState = GameStatePost;
    EXPECT_EQ(widthAt(0.0), 7.0);

    colors.Interrupt();
    EXPECT_EQ(widthAt(0.0), 4.0);
}

}  // namespace
}  // namespace lumenfold
