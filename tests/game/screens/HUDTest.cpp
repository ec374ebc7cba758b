/*
 * Checks the messages, counts and stars that appear over the game. The calls of HUD and Screens
 * put words into the shared text manager, from which wordsOf() and textLines() read them back,
 * with places counted in letters of each word's own size. Messages age as the text manager is
 * updated, while queued health awards need HUD::Update. Since messages outlive the call that made
 * them, loops clear the text manager before each new case.
 */
#include <cmath>
#include <map>

#include <gtest/gtest.h>

#include "support/screens/TestScreens.h"

namespace lumenfold::test {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

struct HUDTest : testing::Test, TestScreens {
    static constexpr double kLarge = kHeight / 10.0;
    static constexpr double kSmall = kHeight / 15.0;

    /// The colours of the stars that show, from the left.
    std::vector<Color> stars() const {
        // Follows the order of the props in the layer, so the result runs from the left as long as
        // the stars are added that way. The first shape of a prop decides whether it counts.
        std::vector<Color> colors;
        for (const host::Prop* prop : scene.renderer.mUILayer.props()) {
            const auto* shape = dynamic_cast<const native::ShapeProp*>(prop);
            if (shape != nullptr && shape->isVisible() &&
                shape->shapes()[0].mode == native::DrawMode::DrawModeStar) {
                colors.push_back(shape->shapes()[0].color);
            }
        }
        return colors;
    }

    HUD& hud = screens.hud;
    TextManager& text = scene.textManager;
};

TEST_F(HUDTest, APerfectPatternIsAnnouncedByTheNewMultiplier) {
    struct Case {
        int multiplier;
        std::vector<testing::Matcher<Word>> words;
    };
    // A letter is one column wide, so a word is centred by starting at minus half its length: nine
    // letters start at -4.5.
    const auto inARow = IsWord("in.a.row!", kSmall, {-4.5, 0.25}, constants.Color1);
    const auto number = [&](const char* digits, double growth) {
        // Rows count in the word's own letters, so the growth is divided out to keep the line at
        // the same height. At twice the size, -0.25 of a letter is still -0.5 of a large one.
        return IsWord(digits, growth * kLarge, {-1.0, -0.5 / growth}, constants.SpecialColor);
    };

    for (const Case& each :
         {Case{5, {IsWord("5", kLarge, {-0.5, -0.5}, constants.Color2), inARow}}, Case{6, {}},
          Case{10, {number("10", 1.2), inARow}}, Case{15, {}},
          Case{50, {number("50", 2.0), inARow}}, Case{90, {number("90", 2.0), inARow}},
          Case{99, {IsWord("pro", 2.0 * kLarge, {-1.5, 0.0}, constants.SpecialColor)}}}) {
        SCOPED_TRACE(each.multiplier);
        // The multiplier is only ever raised here, so the cases have to stand in ascending order.
        while (score.Multiplier() < each.multiplier) {
            score.IncMultiplier();
        }
        text.ClearAll();
        // Hides what the last case may have shown, so that the check below sees the work of this
        // call alone.
        score.HideFanfare();
        screens.ShowPatternPerfect(0.5);

        EXPECT_THAT(wordsOf(*this), ElementsAreArray(each.words));
        // The fanfare takes the place of words: it shows for 6 and 15, which have none, and stays
        // hidden for the others.
        EXPECT_EQ(score.Fanfare().Prop().isVisible(), each.words.empty());
    }
}

TEST_F(HUDTest, AMessageThatFliesInLeavesTheNextStandingStill) {
    hud.ShowBuildModeText();
    // Called right after a message that flies in from a depth of 500, to show that the flight does
    // not carry over: this one starts at depth 0.
    screens.ShowLostMultiplier(0.5);
    EXPECT_THAT(
        wordsOf(*this),
        ElementsAre(IsWord("verse", kLarge, {-2.5, -0.5}), IsWord("complete!", kLarge, {-4.5, 0.5}),
                    IsWord("multiplier", kSmall, {-5.0, -0.5}, Constants::GeneralRed),
                    IsWord("lost", kSmall, {-2.0, 0.5})));
    EXPECT_EQ(wordOf(*this, "verse").position.z, 500.0);
    EXPECT_EQ(wordOf(*this, "lost").position.z, 0.0);

    playFor(1.1, [this] { text.Update(); });
    // The lost multiplier was given half a second and is gone, while the verse message is still
    // there, now at a depth of 10.
    EXPECT_THAT(textLines(), ElementsAre("verse", "complete!"));
    EXPECT_EQ(wordOf(*this, "verse").position.z, 10.0);
    EXPECT_THAT(audio.played, ElementsAre("Zelkan/SFX/VerseComplete"));
}

TEST_F(HUDTest, TheBonusCryDependsOnLevelAndMode) {
    const auto cries = [this](int level) {
        constants.CurrentGameLevel = level;
        std::map<std::string, int> counts;
        // The cry is drawn at random, so 200 rounds are counted to make the rare ones turn up.
        for (int round = 0; round < 200; ++round) {
            text.ClearAll();
            hud.ShowBonusText();
            for (const std::string& line : textLines()) {
                ++counts[line];
            }
        }
        return counts;
    };
    using testing::Key;
    EXPECT_THAT(cries(6), ElementsAre(Key("bonus!")));
    // The plain cry has to win more than half the rounds, and each of the other four has to appear
    // at least once. The map sorts its keys, hence the alphabetical order.
    EXPECT_THAT(cries(7), ElementsAre(testing::Pair("bonus!", testing::Gt(100)), Key("fever!"),
                                      Key("frenzy!"), Key("mania!"), Key("skidditz!")));
    EXPECT_THAT(cries(10), IsEmpty());

    constants.FullMixMode = true;
    EXPECT_THAT(cries(1), IsEmpty());
    hud.ShowBuildModeText();
    EXPECT_THAT(textLines(), IsEmpty());
}

TEST_F(HUDTest, TheReviewLinesUpAndNeitherFliesNorFades) {
    // Would stay for nine seconds, so its absence below shows that the track message clears what
    // was there before.
    screens.ShowLostMultiplier(9.0);
    hud.ShowTrackCompleteText(1.0);
    EXPECT_THAT(wordsOf(*this), ElementsAre(IsWord("track", kLarge, {-2.5, -1.0}),
                                            IsWord("complete!", kLarge, {-4.5, 0.0})));
    playFor(1.1, [this] { text.Update(); });

    hud.ShowPatternCountText(2.0);
    // The count is capped at two digits, so 150 shows as 99.
    hud.ShowPatternCount(150, 2.0);
    hud.ShowPerfectCountText(2.0);
    hud.ShowPerfectCount(7, 2.0);
    hud.ShowNoBonusText(2.0);
    playFor(1.9, [this] { text.Update(); });
    // Both labels end at column 3 (-6 + 9 and -5 + 8), one letter before the numbers at column 4.
    // After 1.9 of their two seconds the colours are still at full strength.
    EXPECT_THAT(wordsOf(*this),
                ElementsAre(IsWord("patterns_", kSmall, {-6.0, -3.0}, constants.Color1),
                            IsWord("99", kSmall, {4.0, -3.0}, constants.Color2),
                            IsWord("perfect_", kSmall, {-5.0, -1.75}, constants.Color1),
                            IsWord("7", kSmall, {4.0, -1.75}, constants.Color2),
                            IsWord("no.bonus", kLarge, {-4.0, 2.5}, Constants::GeneralRed)));
    EXPECT_EQ(wordOf(*this, "99").position.z, 0.0);
    EXPECT_EQ(audio.timesPlayed("TrackComplete"), 1);
    EXPECT_EQ(audio.timesPlayed("ShowStats"), 5);
}

TEST_F(HUDTest, ThePercentageTakesTheColourAndSoundOfItsBand) {
    struct Case {
        double fraction;
        const char* text;
        double column;
        Color color;
        const char* sound;
    };
    // Fractions are cut and not rounded, so 0.999 stays at 99 and below the top band. "100("
    // starts one column earlier, so that it ends where "99(" does. A fraction that is not a
    // number, as 0.0 / 0.0 gives, counts as 0.
    for (const Case& each : {Case{1.0, "100(", 3.0, constants.SpecialColor, "Score_Pro"},
                             Case{0.999, "99(", 4.0, constants.Color2, "Score_Leader"},
                             Case{0.4, "40(", 4.0, constants.Color2, "Score_Leader"},
                             Case{0.399, "39(", 4.0, Constants::GeneralRed, "ShowStats"},
                             Case{std::nan(""), "0(", 4.0, Constants::GeneralRed, "ShowStats"}}) {
        text.ClearAll();
        hud.ShowPercent(each.fraction, 1.0);
        EXPECT_THAT(wordsOf(*this),
                    ElementsAre(IsWord(each.text, kSmall, {each.column, -0.25}, each.color)));
        EXPECT_THAT(audio.played.back(), testing::EndsWith(each.sound));
    }
}

TEST_F(HUDTest, EveryShareOfTwoCountsShowsItsExactWholePercentage) {
    constants.UseSFX = false;
    for (int attempted = 1; attempted <= 100; ++attempted) {
        for (int perfect = 0; perfect <= attempted; ++perfect) {
            text.ClearAll();
            hud.ShowPercent(static_cast<double>(perfect) / attempted, 1.0);
            // The expected value comes from whole numbers, because cutting the product of doubles
            // can fall one short: 0.29 * 100 is slightly below 29. Here 29 of 100 must still show
            // 29.
            ASSERT_EQ(textLines().at(0), std::to_string(100 * perfect / attempted) + "(")
                << perfect << " of " << attempted;
        }
    }
}

TEST_F(HUDTest, EachAwardOfHealthLightsTheNextStar) {
    const Color red = Constants::GeneralRed;
    const Color lit = constants.SpecialColor;
    const auto pass = [this] { hud.Update(buttons); };
    hud.ShowStarsBad();
    hud.QueueHealthUpText(2);

    // Two awards are queued, but one star is lit after eight passes and the second follows in the
    // ninth, so they are not handed out together.
    play(8, pass);
    EXPECT_THAT(stars(), ElementsAre(lit, red, red));
    play(1, pass);
    EXPECT_THAT(stars(), ElementsAre(lit, lit, red));
    playFor(1.0, pass);
    EXPECT_THAT(wordsOf(*this),
                ElementsAre(IsWord("health.up!", kLarge, {-5.0, 2.5}, constants.Color1),
                            IsWord("health.up!", kLarge, {-5.0, 2.25}, lit)));
    EXPECT_EQ(audio.timesPlayed("Health"), 2);

    hud.HideStars();
    EXPECT_THAT(stars(), IsEmpty());
    // Starts again with three red stars: those lit before the stars were hidden are not
    // remembered.
    hud.ShowStarsBad();
    EXPECT_THAT(stars(), ElementsAre(red, red, red));
}

}  // namespace
}  // namespace lumenfold::test
