#include <gmock/gmock.h>

#include "game/flow/menu/MenuItems.h"
#include "playtest/players/MenuChooser.h"
#include "support/playtest/Playtest.h"

namespace lumenfold {
namespace {

/// The seconds in which a label grows, and in which it shrinks.
constexpr double kFade = 0.125;

TEST(Menu, ALabelGrowsBeforeItsTextShowsAndAHoldDuringItsFadeWaitsForTheFade) {
    test::Playtest game;
    ASSERT_TRUE(
        game.run("stick 1 -1 0 \n stick 2 1 0 \n until GameState GameStateMenu 30 \n run 30"));
    const double step = game.game().constants.FrameStep;
    const PatternManager& patterns = game.game().play.patterns;
    const auto isHeld = [&] { return patterns.GetMenuSelectionPercentComplete() > 0.0; };
    playtest::MenuChooser chooser(kMenuItems[0]);
    // The seconds of the passes on which the item is held, or of all passes, before "play" shows.
    const auto secondsUntilText = [&](bool countsAll) {
        int passes = 0;
        for (int pass = 0; pass < 60 && !game.has("texts", "play"); ++pass) {
            chooser.act(game.session());
            game.session().runPass();
            passes += countsAll || isHeld() ? 1 : 0;
        }
        return passes * step;
    };
    const double growing = secondsUntilText(false);
    EXPECT_GE(growing, kFade - step);
    EXPECT_LE(growing, kFade + step);

    ASSERT_TRUE(game.run("stick 1 -0.2 -1 \n stick 2 0.2 -1"));
    for (int pass = 0; isHeld(); ++pass) {
        ASSERT_TRUE(pass < 10 && game.run("run 1"));
    }
    EXPECT_FALSE(game.has("texts", "play")) << "the text goes at once";
    // The beam is back on the item within the fade, but the label shrinks all the way first.
    EXPECT_GE(secondsUntilText(true), 2.0 * kFade - step);
}

}  // namespace
}  // namespace lumenfold
