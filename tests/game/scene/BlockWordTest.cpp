/*
 * Checks that a word's look depends on its present text and settings, not on the texts it held
 * before. One test compares whole pictures pixel by pixel, the other counts what is drawn.
 */
#include "game/scene/BlockWord.h"

#include <gmock/gmock.h>

#include "support/scene/TestScene.h"

namespace lumenfold::test {
namespace {

TEST(BlockWordTest, ARewrittenWordLooksLikeOneThatAlwaysHadThatText) {
    TestScene game({.size = {320, 180}});
    const auto dress = [&](BlockWord& word, std::string_view text) {
        word.Init(game.scene.font, game.scene.renderer.mUILayer, text);
        word.SetSize(20.0);
        word.SetPosition({-100.0, 0.0, 2.0});
        word.SetRotation({40.0, 0.0, 0.0});
        word.SetColor(kRed);
    };
    BlockWord fresh;
    dress(fresh, "verse.50(");
    const Picture expected = game.screen.render();
    ASSERT_GT(expected.count(kRed), 0);
    // Hidden so that the second picture shows the reused word alone.
    fresh.SetVisible(false);

    BlockWord reused;
    dress(reused, "complete!!!!");
    // This letter is dropped by "go" and comes back with "verse.00(", when it has to be red like
    // the rest, not blue.
    reused[7].setColor(kBlue);
    reused.SetText("go");
    reused.SetText("verse.00(");
    reused.SetCharacter(6, '5');

    EXPECT_EQ(reused.Text(), "verse.50(");
    EXPECT_EQ(reused.Width(), 180.0);
    EXPECT_TRUE(game.screen.render() == expected);
}

TEST(BlockWordTest, AHiddenWordStaysHiddenWhenItGrows) {
    TestScene game;
    BlockWord word;
    word.Init(game.scene.font, game.scene.renderer.mUILayer, "menu");

    word.SetVisible(false);
    // Three letters are added to the hidden four, and they must be hidden as well.
    word.SetText("options");

    EXPECT_EQ(game.screen.drawFrame().triangles, 0);
}

}  // namespace
}  // namespace lumenfold::test
