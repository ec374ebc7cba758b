/*
 * Checks lines of text from their creation to their removal: where the letters stand, how they
 * fade, zoom and drift, and how the fixed pool of lines is shared. Attributes set on the manager
 * apply to the lines added after them, so the tests set them first and then call AddLine. Time
 * moves only through Update, by one FrameStep a pass.
 */
#include "game/scene/TextManager.h"

#include <gmock/gmock.h>

#include "support/scene/TestScene.h"

namespace lumenfold::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TextManagerTest : public testing::Test {
protected:
    // An eighth of a second is exact in binary, so the positions and alphas below can be compared
    // for equality.
    TextManagerTest() { game.constants.FrameStep = 0.125; }

    void update(int passes) {
        for (int pass = 0; pass < passes; ++pass) {
            text.Update();
        }
    }

    const host::Prop& letter(std::size_t index) const { return text.Lines()[0].Letters()[index]; }

    TestScene game{{.size = {320, 180}}};
    TextManager& text = game.scene.textManager;
};

TEST_F(TextManagerTest, LettersFillTheCellsAboveAndRightOfTheirPlace) {
    text.SetTextAttributes(32.0, kGreen);
    text.AddLine("l.?h", -64.0, 10.0, 1.0);

    const Picture picture = game.screen.render();
    const Rect extent = picture.extentAgainst(kBlack);
    EXPECT_NEAR(extent.x0, 160.0 - 64.0, 4.0);
    EXPECT_NEAR(extent.x1, 160.0 + 64.0, 4.0);
    EXPECT_NEAR(extent.y0, 90.0 + 10.0 - 32.0, 4.0);
    EXPECT_NEAR(extent.y1, 90.0 + 10.0, 4.0);
    // The "l" has its bar at the bottom, and both the gap and the unknown character are blank.
    EXPECT_THAT(picture.fromCenter({-42.0, 4.0}), IsColor(kGreen));
    EXPECT_THAT(picture.fromCenter({-42.0, -16.0}), IsColor(kBlack));
    // Runs through the two middle cells, which span -32 to 32.
    for (double x = -30.0; x < 30.0; ++x) {
        ASSERT_THAT(picture.fromCenter({x, -6.0}), IsColor(kBlack));
    }
}

TEST_F(TextManagerTest, ALineFadesInAndOutAndThenLeavesItsLayer) {
    const int propsBefore = game.scene.renderer.mUILayer.propCount();
    text.SetFadeAttributes(0.25, 0.5);
    text.AddLine("go", 0.0, 0.0, 1.0);
    EXPECT_THAT(game.screen.device.census(),
                testing::Contains(testing::FieldsAre("TextLineLetterProp", 2, 0U)));

    std::vector<double> alphas;
    // Samples the alpha before each update, so the first value is that of a line just added.
    for (; !game.textLines().empty(); update(1)) {
        alphas.push_back(letter(1).color().a);
    }

    // A lifetime of 1.0 is eight steps. Fading in over 0.25 takes two of them, at 0.5 each, and
    // fading out over the last 0.5 takes four, at 0.25 each.
    EXPECT_THAT(alphas, ElementsAre(0.0, 0.5, 1.0, 1.0, 1.0, 0.75, 0.5, 0.25));
    EXPECT_EQ(game.scene.renderer.mUILayer.propCount(), propsBefore);
}

TEST_F(TextManagerTest, ALineZoomsToItsEndDepthAndDrifts) {
    text.SetTextAttributes(10.0, kWhite);
    text.SetZoomAttributes(250.0, 10.0, 0.25);
    text.SetVelocity({8.0, -16.0});
    text.AddLine("go", 100.0, 50.0, 2.0);
    // The second letter stands one text size, 10, to the right of the first.
    EXPECT_EQ(letter(1).location(), Vec3(110.0, 50.0, 250.0));

    update(1);
    // Half of the zoom time of 0.25 has passed, so the depth is midway between 250 and 10. The
    // drift is 8 * 0.125 = 1 and -16 * 0.125 = -2.
    EXPECT_EQ(letter(1).location(), Vec3(111.0, 48.0, 130.0));
    update(3);
    // The zoom ended two steps ago and the depth stays at 10, while the drift goes on.
    EXPECT_EQ(letter(1).location(), Vec3(114.0, 42.0, 10.0));
}

TEST_F(TextManagerTest, AFullPoolDropsATextAndReusesTheFirstFreeLine) {
    for (int line = 0; line < 25; ++line) {
        // The fourth line lives for 0.01, so a single step of 0.125 ends it and frees its place in
        // the middle of the pool.
        text.AddLine("old", 0.0, 0.0, line == 3 ? 0.01 : 5.0);
    }
    text.AddLine("lost", 0.0, 0.0, 5.0);
    EXPECT_EQ(game.textLines(), std::vector<std::string>(25, "old"));

    update(1);
    text.AddLine("new", 0.0, 0.0, 5.0);
    EXPECT_EQ(game.textLines()[3], "new");
}

TEST_F(TextManagerTest, ClearAllResetsEverythingButTheColour) {
    text.SetTextAttributes(20.0, 0.5, kRed.withAlpha(0.1));
    text.SetFadeAttributes(1.0, 1.0);
    text.SetZoomAttributes(100.0, 50.0, 1.0);
    text.SetVelocity({5.0, 5.0});
    text.AddLine("before", 0.0, 0.0, 5.0);

    text.ClearAll();
    EXPECT_THAT(game.textLines(), IsEmpty());
    text.AddLine("after", 0.0, 0.0, 5.0);
    update(1);

    // The third letter is at 2.0, so the size is back to 1. Depth and place show that neither zoom
    // nor velocity survived.
    EXPECT_EQ(letter(2).location(), Vec3(2.0, 0.0, 0.0));
    EXPECT_EQ(letter(2).scale(), Vec3(1.0, -1.0, 1.0));
    // The red is kept, but at full alpha in spite of the 0.1 it was set with.
    EXPECT_EQ(letter(2).color(), kRed);
}

}  // namespace
}  // namespace lumenfold::test
