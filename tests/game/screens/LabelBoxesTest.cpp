/*
 * Checks the HUD's tutorial labels: claiming one, showing its text, and drawing the connector, the
 * outline and the dark bars that come with it. A label is claimed with InitTutorialText and then
 * driven by its id through UpdateTutorialDrawRatio and ShowTutorialText, until ClearTutorialText
 * takes everything away. The checks read back the text lines, the geometry of a box or a rendered
 * picture.
 */
#include <gtest/gtest.h>

#include "support/screens/TestScreens.h"

namespace lumenfold::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct LabelBoxesTest : testing::Test, TestScreens {
    static constexpr double kRadius = 0.35 * kHeight;
    static constexpr double kLetter = kHeight / 20.0;

    LabelId claim() {
        return hud.InitTutorialText("avoid", mHUDPositionBit, Constants::GeneralRed);
    }

    HUD& hud = screens.hud;
    // Ids count from 1 and boxes from 0, so this is the box behind the first claim. The tests that
    // use it claim a single label.
    const TutorialBox& box = hud.TutorialBoxes()[0];
};

TEST_F(LabelBoxesTest, TheFifthClaimFailsHarmlessly) {
    for (int number = 1; number <= 4; ++number) {
        EXPECT_EQ(claim(), number);
    }
    const LabelId fifth = claim();
    EXPECT_EQ(fifth, std::nullopt);
    // Zero is not a claimed id either, since numbering starts at 1. Both forms must pass through
    // without drawing any text.
    for (const LabelId none : {fifth, LabelId(0)}) {
        hud.UpdateTutorialDrawRatio(none, 1.0, {});
        hud.ShowTutorialText(none, 1.0);
    }
    EXPECT_THAT(textLines(), IsEmpty());

    hud.ClearTutorialText();
    EXPECT_EQ(claim(), 1);
}

TEST_F(LabelBoxesTest, ALabelKeepsClearOfTheRingAndTakesItsColourWhenShown) {
    const double playLetter = kHeight / 17.5;
    const LabelId play = hud.InitTutorialText("play", mHUDPositionPlay, constants.Color1);
    const LabelId help =
        hud.InitTutorialText("how.to.play", mHUDPositionHowToPlay, constants.Color1);
    // The colour changes between claiming and showing, so white text proves that it is read when
    // the text is shown.
    constants.Color1 = kWhite;
    hud.ShowTutorialText(play, 1.0);
    hud.ShowTutorialText(help, 1.0);

    // Positions count in letters of each label's own size. For "how.to.play" the radius is 7
    // letters, which puts the anchor at (-5.6, 6.3). The text lies left of the ring, so it also
    // moves back by its own 11 characters and ends at the anchor.
    EXPECT_THAT(
        wordsOf(*this),
        ElementsAre(IsWord("play", playLetter, Vec2{1.2, -1.0} * (kRadius / playLetter), kWhite),
                    IsWord("how.to.play", kLetter,
                           Vec2{-0.8, 0.9} * (kRadius / kLetter) - Vec2{11.0, 0.0})));
}

TEST_F(LabelBoxesTest, TheConnectorMeetsTheEdgeThatFacesItsSource) {
    const LabelId label = claim();
    const Rect outline = box.Outline();
    const Vec2 center = outline.center();
    struct Case {
        Vec2 away;
        Vec2 attached;
    };
    // A source straight to one side meets the middle of that edge. In the last case 304 against
    // 300 would pick the left edge if measured from the centre itself, but the margin shortens the
    // horizontal distance and lengthens the vertical one, so y0 wins.
    for (const Case& each :
         {Case{{-300.0, 0.0}, {outline.x0, center.y}}, Case{{300.0, 0.0}, {outline.x1, center.y}},
          Case{{0.0, 300.0}, {center.x, outline.y1}}, Case{{0.0, -300.0}, {center.x, outline.y0}},
          // The side is judged from a margin left of and below the centre.
          Case{{-304.0, -300.0}, {center.x, outline.y0}}}) {
        hud.UpdateTutorialDrawRatio(label, 1.0, center + each.away);
        EXPECT_THAT(box.AttachPoint(), IsAt(each.attached));
    }
}

TEST_F(LabelBoxesTest, TheConnectorGrowsAndThenTheOutlineBreathes) {
    const LabelId label = claim();
    // With the source at x = 0 and level with the box, the connector is a flat line whose full
    // length is the outline's x0.
    const Vec2 source{0.0, box.Outline().center().y};
    hud.UpdateTutorialDrawRatio(label, 0.5, source);
    const Rect half = screen.render().extentAgainst(kBlack);
    EXPECT_NEAR(half.width(), 0.5 * box.Outline().x0, 3.0);
    // Anything taller than a thin line would mean that the outline is drawn before the connector
    // has arrived.
    EXPECT_LE(half.height(), 4.0);

    hud.UpdateTutorialDrawRatio(label, 1.0, source);
    const Picture whole = screen.render();
    EXPECT_NEAR(whole.extentAgainst(kBlack).height(), 1.3 * kLetter + 2.0, 2.0);
    EXPECT_THAT(whole.fromCenter(source + Vec2{50.0, 0.0}), IsColor(constants.Color1, 0.1));

    // The heartbeat reaches the box only through Update, and a full beat adds 0.04 of the radius
    // to the outline's height.
    constants.Heartbeat = 1.0;
    hud.Update(buttons);
    EXPECT_NEAR(box.Outline().height(), 1.3 * kLetter + 0.04 * kRadius, 1e-6);
}

TEST_F(LabelBoxesTest, TheBarsSlideInWithTheConnectorAndGoWithIt) {
    constants.BGColor = kWhite;
    // Counts the rows that are dark at the top and at the bottom alike, so if the bars differ, the
    // shorter one decides. Row 719 is the last of the picture.
    const auto barHeight = [this] {
        const Picture picture = screen.render();
        int rows = 0;
        while (picture.at(200, rows).g < 0.5 && picture.at(200, 719 - rows).g < 0.5) {
            ++rows;
        }
        return rows;
    };
    const LabelId label = claim();
    EXPECT_EQ(barHeight(), 0);
    hud.UpdateTutorialDrawRatio(label, 0.5, {});
    // The bars leave 0.95 of kHeight open at half the ratio and 0.85 at the full one. The number
    // of rows is half the picture, 360, less half of that opening.
    EXPECT_NEAR(barHeight(), 360.0 - 0.475 * kHeight, 1.0);
    hud.UpdateTutorialDrawRatio(label, 1.0, {});
    EXPECT_NEAR(barHeight(), 360.0 - 0.425 * kHeight, 1.0);
    hud.UpdateTutorialDrawRatio(label, 0.0, {});
    EXPECT_EQ(barHeight(), 0);

    // The bars are brought back first, so that clearing has something to remove. On a white
    // background any leftover bar, line or letter would be counted.
    hud.UpdateTutorialDrawRatio(label, 1.0, {});
    play();
    hud.ClearTutorialText();
    EXPECT_EQ(screen.render().countOtherThan(kWhite), 0);
}

}  // namespace
}  // namespace lumenfold::test
