/*
 * Checks the pause screen and the button hints that the HUD shows during a pause. Frames are
 * played with one of two helpers: stayPaused drives the pause screen and the text manager, while
 * updateHints drives the HUD alone. Both work on the shared constants, where mPaused is already
 * set when a test begins. Timing is tested by stopping just before and just after the moment at
 * which something should change.
 */
#include <gtest/gtest.h>

#include "support/screens/TestScreens.h"

namespace lumenfold::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct PauseTest : testing::Test, TestScreens {
    PauseTest() { constants.mPaused = true; }

    void stayPaused(double seconds, bool isBeamHidden = false) {
        playFor(seconds, [&] {
            pause.UpdatePauseScreen(inputs, buttons, isBeamHidden);
            scene.textManager.Update();
        });
    }

    void updateHints(double seconds) {
        playFor(seconds, [this] { screens.hud.Update(buttons); });
    }

    PauseScreen& pause = screens.pauseScreen;
};

TEST_F(PauseTest, TheWordReplacesAllTextAndStartsAfreshUnderAStickOrAResize) {
    // This message would last longer than the first check waits, so its absence there is the work
    // of the pause screen and not of time.
    screens.ShowLostMultiplier(9.0);
    pause.ShowPauseScreen();
    stayPaused(1.0);
    EXPECT_THAT(wordsOf(*this), ElementsAre(IsWord("paused", kHeight / 10.0, {-3.0, -0.5},
                                                   constants.Color2.withAlpha(0.4))));

    // With a stick touched and the beam hidden even the pause word goes. Nothing releases the
    // stick afterwards, so the word that returns stays almost transparent, where the first second
    // of the pause had reached 0.4.
    inputs[0].Touch({1.0, 0.0});
    stayPaused(30.0, /*isBeamHidden=*/true);
    EXPECT_THAT(textLines(), IsEmpty());
    stayPaused(1.0);
    EXPECT_LT(wordOf(*this, "paused").color.a, 0.02);

    screen.resize({1920, 1080});
    // No update runs after the resize, so the word must be laid out again at once. Its size of
    // 97.2 is a tenth of 972, which is 0.9 of the new height.
    EXPECT_THAT(wordsOf(*this), ElementsAre(IsWord("paused", 97.2, {-3.0, -0.5})));
    pause.HidePauseScreen();
    EXPECT_THAT(textLines(), IsEmpty());
}

TEST_F(PauseTest, TheMusicRisesInALongPauseAndEndsWithIt) {
    pause.ShowPauseScreen();
    stayPaused(2.9);
    EXPECT_THAT(audio.played, IsEmpty());
    stayPaused(2.6);
    // The pause has now lasted 5.5 seconds. A start at 3 seconds and an even rise over 5 fit the
    // check below: 2.5 of 5 is half, and by 10.5 seconds the level has stopped rising.
    const double halfway = loudness();
    stayPaused(5.0);
    EXPECT_NEAR(halfway / loudness(), 0.5, 0.02);
    EXPECT_THAT(audio.played, ElementsAre("Zelkan/Music/PauseLoop"));

    // The second pause must count its silent seconds from zero and must not inherit the sound of
    // the first.
    pause.HidePauseScreen();
    pause.ShowPauseScreen();
    stayPaused(2.9);
    EXPECT_EQ(loudness(), 0.0);
}

TEST_F(PauseTest, ButtonsActOnTheirReleaseAndQuittingGoesFirst) {
    constexpr GameButton kUp{};
    constexpr GameButton kHeld{.mActive = true, .mWasActive = true};
    constexpr GameButton kReleased{.mWasActive = true};
    // A button counts as released when it was active on the last pass and is not now, so holding
    // both gives no answer. When both are released together, quitting wins over the next track.
    const auto answer = [this](GameButton a, GameButton u) {
        buttons[kButtonA] = a;
        buttons[kButtonU] = u;
        return pause.UpdatePauseScreen(inputs, buttons, false);
    };
    EXPECT_EQ(answer(kHeld, kHeld), mPauseScreenReturnNone);
    EXPECT_EQ(answer(kUp, kReleased), mPauseScreenReturnNext);
    EXPECT_EQ(answer(kReleased, kReleased), mPauseScreenReturnQuit);
}

TEST_F(PauseTest, TheHintsComeLateSinkWhileHeldAndGoAtOnce) {
    const double size = kHeight / 25.0;
    // Half the drawing area is 576 wide, and both hints keep two letters away from its sides. The
    // right one starts 14 letters before the edge because its text takes 12. Row 11.5 ends at 12.5
    // letters, half the height, so the hints stand on the lower edge.
    const Vec2 quit{2.0 - 576.0 / size, 11.5};
    const Vec2 next{576.0 / size - 14.0, 11.5};
    constants.MaxCompletedLevel = 1;
    updateHints(0.5);
    EXPECT_THAT(wordsOf(*this), IsEmpty());

    buttons[kButtonU].mActive = true;
    updateHints(2.0);
    const Color shadow = constants.Color1.withAlpha(0.25);
    // Each shadow comes before its word. Holding a button halves the offsets from 0.15 to 0.075,
    // so the held hint sinks towards its shadow; the quit hint leans the other way sideways.
    EXPECT_THAT(wordsOf(*this),
                ElementsAre(IsWord("a_quit", size, quit + Vec2{-0.15, 0.15}, shadow),
                            IsWord("a_quit", size, quit + Vec2{0.15, -0.15}),
                            IsWord("u_next_track", size, next + Vec2{0.075, 0.075}, shadow),
                            IsWord("u_next_track", size, next + Vec2{-0.075, -0.075})));
    // The phase runs over the whole 2.5 seconds, including the half second in which no hint was
    // visible. The pulse swings between 0.6 and 1.0 and is about 0.97 here.
    const double pulse = 0.8 - 0.2 * std::cos(2.5 * 4.0);
    EXPECT_THAT(wordOf(*this, "a_quit").color, IsColor(constants.SpecialColor.withAlpha(pulse)));

    constants.mPaused = false;
    screens.hud.Update(buttons);
    EXPECT_THAT(wordsOf(*this), IsEmpty());
}

TEST_F(PauseTest, TheNextTrackIsOfferedOnlyWhereItMayBeSkippedTo) {
    struct Case {
        int level;
        int completed;
        bool isFullMix;
        bool allowsAll;
        bool isOffered;
    };
    // A completed level may be skipped, except level 10. Allowing all levels lifts the need for
    // completion, but full mix mode overrules even that.
    for (const Case& each : {Case{3, 3, false, false, true}, Case{4, 3, false, false, false},
                             Case{10, 10, false, false, false}, Case{4, 3, false, true, true},
                             Case{1, 3, true, true, false}}) {
        constants.CurrentGameLevel = each.level;
        constants.MaxCompletedLevel = each.completed;
        constants.FullMixMode = each.isFullMix;
        constants.AllowSkipAllLevels = each.allowsAll;
        // A short spell without a pause removes the hints, so that they are built anew for each
        // case instead of keeping the last answer.
        constants.mPaused = false;
        updateHints(0.1);
        constants.mPaused = true;
        updateHints(1.0);
        // The offer of the next track is the last text when it exists; without it the quit hint
        // takes that place.
        EXPECT_EQ(textsOf(*this).back(), each.isOffered ? "u_next_track" : "a_quit") << each.level;
    }
}

}  // namespace
}  // namespace lumenfold::test
