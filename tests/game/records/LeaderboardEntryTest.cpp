/*
 * Enters initials on a desktop by hovering and by typing, for a score that has earned row 2. Hover
 * and Hold set an input or a key and then let passes go by in Run, which updates the entry before
 * it ends the keyboard's frame, so that a press is still fresh when the entry looks. Choices show
 * in the form at once, but in the saved record only after the form has closed.
 */
#include "game/records/LeaderboardEntry.h"

#include <optional>

#include <gmock/gmock.h>

#include "game/records/TestRecords.h"
#include "host/input/DesktopInput.h"
#include "support/input/SystemKeys.h"

namespace lumenfold {
namespace {

using test::IsWord;

constexpr double kGlyphSize = test::TestRecords::kHeight / 20.0;

class LeaderboardEntryTest : public testing::Test, protected test::TestRecords {
protected:
    LeaderboardEntryTest() {
        endFullMix(4500000.0);
        mEntry.Init();
        mEntry.Enable();
    }

    void Run(double seconds) {
        playFor(seconds, [this] {
            mEntry.Update(inputs);
            devices.keyboard.endFrame();
        });
    }

    /// Holds the input on the glyph whose corner is at `cell`, in glyph sizes.
    void Hover(Vec2 cell, double seconds) {
        // For the cell {-8.25, -3.5} the touch lands at {-7.25, -4.0}, half a glyph beside the
        // centre {-7.75, -4.0} where the ring appears. The input stays there after the call, until
        // the next Hover.
        inputs[0].Touch((cell + Vec2{1.0, -0.5}) * kGlyphSize);
        Run(seconds);
    }

    /// Holds `key` down for `passes`, then lets go for one; `typed` is what its press types.
    void Hold(host::Key key, int passes, std::optional<char> typed = std::nullopt) {
        devices.keyboard.report(key, true);
        if (typed) {
            devices.keyboard.reportTyped(key, *typed);
        }
        Run(passes * constants.FrameStep);
        devices.keyboard.report(key, false);
        Run(constants.FrameStep);
    }

    LeaderboardEntryState State() const { return mEntry.Form().State(); }
    std::string_view Initials() const { return mEntry.Form().Initials(); }

    LeaderboardEntry mEntry{{constants, audio.manager, scene.renderer, scene.font, leaderboard},
                            &devices.keyboard};
};

TEST_F(LeaderboardEntryTest, TheRowsSlideInFromBothSidesAndMakeRoomForTheHoveredGlyph) {
    Run(0.1);
    EXPECT_GT(wordOf(*this, "a").position.x, 0.0);
    EXPECT_LT(wordOf(*this, "z").position.x, 0.0);
    // Escape has no effect while the rows are still sliding in.
    mEntry.HandleEsc();
    Run(0.3);
    ASSERT_EQ(State(), LeaderboardEntryStateSelection);

    Hover({-8.25, -3.5}, 0.07);
    EXPECT_FALSE(mEntry.Rings().Hold().isVisible());
    Run(0.6);
    EXPECT_TRUE(mEntry.Rings().Hold().isVisible());
    EXPECT_THAT(mEntry.Rings().Hold().location().xy(), test::IsAt(Vec2{-7.75, -4.0} * kGlyphSize));
    // Positions count in the word's own size, hence the division by 1.5. The hovered glyph grows
    // about its centre, which moves its corner from -8.25 to -8.5, and pushes n from -9.75 to
    // -10.125; the other rows stay put.
    EXPECT_THAT(wordsOf(*this),
                testing::IsSupersetOf(
                    {IsWord("o", 1.5 * kGlyphSize, Vec2{-8.5, -3.25} / 1.5, constants.SpecialColor),
                     IsWord("n", kGlyphSize, {-10.125, -3.5}, constants.Color2),
                     IsWord("m", kGlyphSize, {8.25, -5.0}, constants.Color2),
                     IsWord("-", kGlyphSize, {8.25, -2.0}, constants.Color3),
                     IsWord(";", kGlyphSize, {-0.5, -0.5}, constants.Color3),
                     IsWord("___", 2.0 * kGlyphSize, {-1.5, 1.25})}));
}

TEST_F(LeaderboardEntryTest, HoldingOnAGlyphChoosesItEverySecond) {
    Run(0.5);
    // 0.9 seconds are too short to choose a, and 3.5 seconds choose z three times. Once three
    // initials are set, a further glyph replaces the last one, and the - glyph clears it.
    Hover({-9.75, -5.0}, 0.9);
    Hover({8.25, -3.5}, 3.5);
    EXPECT_EQ(Initials(), "zzz");
    Hover({-9.75, -2.0}, 1.2);
    EXPECT_EQ(Initials(), "zz0");
    Hover({8.25, -2.0}, 1.2);
    EXPECT_EQ(Initials(), "zz_");
    // No glyph lies here, so no sound is added. The input is in use, though, so thirty seconds go
    // by without the commit that follows twenty idle ones.
    Hover({0.0, 5.0}, 30.0);
    EXPECT_EQ(audio.timesPlayed("ScrollOverLetter"), 4);

    Hover({-0.5, -0.5}, 1.2);
    EXPECT_FALSE(mEntry.Rings().Pointer().isVisible());
    Run(0.8);
    EXPECT_EQ(constants.DesiredGameState, GameStateLeaderboardShowcase);
    EXPECT_EQ(savedRecord().Row(2), (LeaderboardRow{"zz_", "4500000"}));
    mEntry.Disable();
    EXPECT_THAT(textsOf(*this), testing::IsEmpty());
    EXPECT_EQ(mEntry.Rings().Hold().layer(), nullptr);
}

TEST_F(LeaderboardEntryTest, AHeldLetterKeyActsOnceAndBackspaceOnEveryPass) {
    Hold('x', 20, 'x');
    EXPECT_EQ(Initials(), "___") << "it was down when the entry opened";
    Hold('q', 5, 'q');
    for (const char character : {'R', '!'}) {
        devices.keyboard.type(character);
        Run(0.1);
    }
    EXPECT_EQ(Initials(), "qr!");
    // Two passes remove two initials, the ! and the r.
    Hold(host::keys::kBackspace, 2);
    EXPECT_EQ(Initials(), "q__");
    Hold(host::keys::kEnter, 1);
    EXPECT_EQ(State(), LeaderboardEntryStateExit);
}

TEST_F(LeaderboardEntryTest, TheDesktopsKeysEnterWhatTheyTypeWithShift) {
    host::DesktopInput desktop{devices, core.log};
    Run(0.5);
    const auto type = [&](SDL_Keycode code, std::string_view typed) {
        // Press and release wait for the same poll, so a key that is down for less than a pass
        // must still enter its character.
        test::pushKeyDown(code, typed);
        test::pushKeyUp(code);
        desktop.poll(constants.FrameStep);
        Run(0.1);
    };
    test::pushKeyDown(SDLK_LSHIFT);
    type(SDLK_1, "!");
    type(SDLK_MINUS, "_");
    type(SDLK_k, "K");
    test::pushKeyUp(SDLK_LSHIFT);
    EXPECT_EQ(Initials(), "!_k");
}

TEST_F(LeaderboardEntryTest, TwentySecondsWithoutTheInputCommitWhateverIsSet) {
    Run(19.0);
    Hold('j', 1, 'j');
    // The key at 19 seconds does not restart the clock, or the commit would wait until 39. Just
    // past 20 seconds the form is still open, so the count starts later than the opening; by about
    // 21.4 the record is saved.
    Run(1.0);
    EXPECT_EQ(State(), LeaderboardEntryStateSelection);
    Run(1.3);
    EXPECT_EQ(savedRecord().Row(2).initials, "j__");
}

}  // namespace
}  // namespace lumenfold
