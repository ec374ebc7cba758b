/*
 * Checks the UI state by state: the gathering title, the intro, the menu header, the clock in
 * play, the white flash, the ability notice and the ending. Each test calls the Init or Show
 * method of a state and then its Update method once per frame, as the elapsed time decides what is
 * visible. Results are read from the text, sprites, sound or rendered picture. The states also
 * share DesiredGameState, through which the UI asks for the next one.
 */
#include <gtest/gtest.h>

#include "support/screens/TestScreens.h"

namespace lumenfold::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct UITest : testing::Test, TestScreens {
    static constexpr double kLetter = kHeight / 10.0;

    UI& ui = screens.ui;
};

TEST_F(UITest, TheTitleGathersAndOnlyThenListensToTheSticks) {
    const auto pass = [this] { ui.UpdatePreIntro(inputs); };
    const double size = 0.7 * kLetter;
    // In pixels, while whole words are placed in letters; hence the division by size once the
    // title has formed.
    const Vec2 formed{0.25 * kHeight - 3.5 * size, 0.25 * kHeight};
    ui.InitPreIntro(1.0, 4.0);
    // The stick is touched from the start, so the title state must hold until the letters have
    // gathered.
    inputs[1].Touch({1.0, 0.0});

    playFor(0.9, pass);
    EXPECT_THAT(wordsOf(*this), IsEmpty());

    // At 2.5 seconds the gathering from 1 to 4 is half done. Each of the nine letters is still a
    // word of its own, the first 700 to the left of its place and the last 900 to the right, all
    // at half strength.
    playFor(1.6, pass);
    const std::vector<Word> letters = wordsOf(*this);
    ASSERT_EQ(letters.size(), 9U);
    EXPECT_THAT(letters.front().position.xy(), IsAt(formed + Vec2{-700.0, 0.0}));
    EXPECT_THAT(letters.back().position.xy(), IsAt(formed + Vec2{8.0 * size + 900.0, 0.0}));
    EXPECT_THAT(letters.front().color, IsColor(constants.Color1.withAlpha(0.5)));

    playFor(1.4, pass);
    EXPECT_FALSE(ui.IsAbleToSkipPreIntro());
    EXPECT_EQ(constants.DesiredGameState, GameStateTitle);
    // This crosses the fourth second. The letters become one word and the touch is finally heard.
    playFor(0.2, pass);
    EXPECT_THAT(wordsOf(*this),
                ElementsAre(IsWord("lumenfold", size, formed / size, constants.Color1)));
    EXPECT_EQ(constants.DesiredGameState, GameStateIntro);

    ui.InitIntro();
    // The title is in single letters again, so its last one can be looked up. An alpha of 0.2
    // after 0.4 seconds fits a fade of half a second, and at 0.6 nothing is left.
    playFor(0.4, [this] { ui.UpdateIntro(); });
    EXPECT_NEAR(wordOf(*this, "d").color.a, 0.2, 1e-6);
    playFor(0.2, [this] { ui.UpdateIntro(); });
    EXPECT_THAT(wordsOf(*this), IsEmpty());
    EXPECT_THAT(audio.played, ElementsAre("Zelkan/SFX/VantrelLogoOut"));
}

TEST_F(UITest, TheMenuHeaderFadesInOnceAndOutWithEachHold) {
    const double size = 0.455 * kLetter;
    const Vec2 cell{0.3 * kHeight / size - 1.0, 0.2 * kHeight / size + 1.0};
    ui.InitMenu();
    ui.CreateMenuText("menu");

    playFor(0.5, [this] { ui.UpdateMenu(1.0); });
    EXPECT_THAT(wordsOf(*this),
                ElementsAre(IsWord("menu", size, cell, constants.Color2.withAlpha(0.5))));
    // The fade-in takes a second and is over by now, so what remains is the value passed to
    // UpdateMenu.
    playFor(1.0, [this] { ui.UpdateMenu(0.25); });
    EXPECT_NEAR(wordOf(*this, "menu").color.a, 0.25, 1e-6);

    // A new header within the same menu is at full strength on its first update; only InitMenu
    // starts the fade again.
    ui.CreateMenuText("options");
    ui.UpdateMenu(1.0);
    EXPECT_THAT(wordsOf(*this), ElementsAre(IsWord("options", size, cell, constants.Color2)));

    EXPECT_GT(loudness(), 0.05);
    ui.ExitMenu();
    EXPECT_THAT(wordsOf(*this), IsEmpty());
    EXPECT_EQ(loudness(), 0.0);
}

TEST_F(UITest, TheClockFadesInAndItsBarsShrinkAndThicken) {
    const double clock = 0.5 * kLetter;
    const double middle = kHeight / 2.0 - 3.5 * clock;
    const auto isLit = [](const Picture& picture, Vec2 point) {
        return picture.fromCenter(point).r > 0.2;
    };
    ui.InitInGame();
    ring.UpdateTimer(1.0, PatternStateStandard);
    ui.UpdateInGame();
    // The timer is full, yet nothing is drawn until an alpha is asked for.
    EXPECT_EQ(screen.render().countOtherThan(kBlack), 0);

    screens.SetClockAlphaDesired(1.0);
    playFor(0.6, [this] { ui.UpdateInGame(); });
    const Picture full = screen.render();
    EXPECT_THAT(full.fromCenter({-7.8 * clock, middle}), IsColor({0.5, 0.0, 0.0}));
    EXPECT_NEAR(full.extentAgainst(kBlack).width(), 16.0 * clock, 2.0);
    // This point lies 0.3 of a clock unit off the middle line, outside the bars while they are
    // thin. It is lit below, which shows that they thicken.
    EXPECT_FALSE(isLit(full, {clock, middle + 0.3 * clock}));

    ring.UpdateTimer(0.2, PatternStateStandard);
    ui.UpdateInGame();
    const Picture late = screen.render();
    EXPECT_THAT(late.fromCenter({clock, middle + 0.3 * clock}), IsColor({0.9, 0.0, 0.72}));
    // The width does not follow the time in proportion: with a fifth of the time left it is a
    // quarter of the full 16 units.
    EXPECT_NEAR(late.extentAgainst(kBlack).width(), 4.0 * clock, 2.0);

    ring.UpdateTimer(0.0, PatternStateStandard);
    ui.UpdateInGame();
    EXPECT_THAT(spritesOf(*this, "clock").at(0)->color(), IsColor(constants.Color1.withAlpha(0.5)));

    ui.InitPost(0);
    EXPECT_EQ(screen.render().countOtherThan(kBlack), 0);
}

TEST_F(UITest, TheFlashCoversTheDrawingAreaAndFadesInTheMenuAndInPlay) {
    ui.FlashWhite(3.0);
    playFor(0.1, [this] { ui.UpdateMenu(1.0); });
    const Picture picture = screen.render();
    // The argument is the loss per second: 1 - 3.0 * 0.1 = 0.7. The flash is over after a third of
    // a second, even though a different state updates it from here on.
    EXPECT_THAT(picture.fromCenter({}), IsColor({0.7, 0.7, 0.7}));
    EXPECT_EQ(picture.extentAgainst(kBlack), (Rect{64.0, 36.0, 1216.0, 684.0}));

    playFor(0.3, [this] { ui.UpdateInGame(); });
    EXPECT_EQ(screen.render().countOtherThan(kBlack), 0);
}

TEST_F(UITest, TheAbilityNoticeTakesTheScreenForThreeSecondsOfPlay) {
    // Nine seconds outlast the whole test, so the final check also shows that the notice removes
    // this message for good and does not bring it back.
    screens.ShowLostMultiplier(9.0);
    ui.ShowNewAbility(UINewAbilityStateThrow);
    // Each line starts half its length left of the centre: two letters for "spin" and three for
    // "ready!".
    EXPECT_THAT(wordsOf(*this), ElementsAre(IsWord("spin", kLetter, {-2.0, -1.0}),
                                            IsWord("ready!", kLetter, {-3.0, 0.0})));

    playFor(2.9, [this] { ui.UpdateInGame(); });
    EXPECT_TRUE(ui.IsInAbilityTutorial());
    playFor(0.2, [this] { ui.UpdateInGame(); });
    EXPECT_FALSE(ui.IsInAbilityTutorial());
    EXPECT_THAT(textLines(), IsEmpty());
}

TEST_F(UITest, TheEndingClearsTheLastMessageCalmsDownAndLeadsToGameOver) {
    double intensity = 0.0;
    const auto pass = [&] { intensity = ui.UpdateComplete(); };
    // The second time round shows that a new game rewinds it.
    for (int round = 1; round <= 2; ++round) {
        constants.DesiredGameState = GameStateComplete;
        ui.InitInGame();
        screens.ShowLostMultiplier(0.5);

        playFor(1.0, pass);
        EXPECT_THAT(wordsOf(*this), IsEmpty());
        // Values of 0.75 after one second and 0 after eight fit an even fall over four seconds.
        EXPECT_NEAR(intensity, 0.75, 1e-6);

        playFor(7.0, pass);
        EXPECT_EQ(intensity, 0.0);
        EXPECT_NEAR(wordOf(*this, "lumenfold").color.a, 0.5, 1e-6);

        playFor(6.9, pass);
        // At 14.9 seconds the game is slowed to a tenth, and the state must not have changed yet.
        EXPECT_NEAR(advanceGameScalar, 0.1, 1e-6);
        EXPECT_EQ(constants.DesiredGameState, GameStateComplete);
        // Stops at the pass that changes the state, so no further update touches the finished
        // ending. The limit of four keeps a failure from looping forever.
        for (int more = 0; more < 4 && constants.DesiredGameState == GameStateComplete; ++more) {
            pass();
        }
        EXPECT_EQ(constants.DesiredGameState, GameStatePost);
        // One installation for each ending, however many passes it takes.
        EXPECT_EQ(endingLookUpdatesInstalled, round);
        EXPECT_THAT(wordsOf(*this), IsEmpty());
    }
}

}  // namespace
}  // namespace lumenfold::test
