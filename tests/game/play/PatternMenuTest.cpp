/*
 * Works the menu as a player does, by holding the two sticks so that the beam lies over an item
 * until it acts. Open() builds a page and lets it settle under a level beam, and Hold() then runs
 * menu passes with a chord of stick directions. An item acts by changing the desired game state or
 * by turning to another page, and either one ends Hold() early. What was held on the latest full
 * pass stays in mHeld for the checks.
 */
#include "game/play/patterns/PatternMenu.h"

#include <gmock/gmock.h>

#include "support/play/TestPlay.h"

namespace lumenfold {
namespace {

/// The directions of the two sticks; all of them can be had with the keys.
struct Chord {
    Vec2 stick1;
    Vec2 stick2;
};

constexpr Chord kLevel{{-1, 0}, {1, 0}};
constexpr Chord kPlay{{0, -1}, {1, 0}};
constexpr Chord kFullMix{{-1, 0}, {0, 1}};
constexpr Chord kLeaders{{0, 1}, {1, 0}};
constexpr Chord kOptions{{-1, 0}, {0, -1}};
constexpr Chord kHowToPlay{{-1, 1}, {1, 0}};
constexpr Chord kCredits{{-1, 0}, {1, -1}};
constexpr Chord kBack{{-1, -1}, {1, 0}};

class PatternMenuTest : public testing::Test, protected test::TestPlay {
protected:
    void Open(MenuDepth depth) {
        // Both states are put back because an earlier case may have asked for another one, and
        // Hold() would then stop on its first pass.
        constants.GameState = constants.DesiredGameState = GameStateMenu;
        mDepth = depth;
        patterns.Reset();
        patterns.InitForMenu(depth);
        // The level beam lies over no item, so the two seconds pass without starting a choice.
        Hold(kLevel, 2.0);
    }

    /// Stops when an item acts.
    void Hold(Chord chord, double seconds) {
        steer(chord.stick1, chord.stick2);
        for (; seconds > 0.0; seconds -= constants.FrameStep) {
            readSticks();
            charges.UpdateMenu(inputs);
            // The menu is updated before the collision check, so an item progresses by what the
            // beam touched on the pass before.
            const MenuDepth next = patterns.UpdateMenu(mDepth);
            // The exchange stores the new page and gives back the old one, so mDepth is right even
            // when the loop stops here.
            if (std::exchange(mDepth, next) != next ||
                constants.DesiredGameState != GameStateMenu) {
                return;
            }
            patterns.CheckCollision(inputs);
            mHeld = patterns.CheckMenuSelection();
        }
    }

    MenuDepth mDepth = mMenuDepthMenu;
    std::optional<HeldMenuItem> mHeld;
};

TEST_F(PatternMenuTest, EachItemHasAChordOfItsOwnAndActsAfterFourBeats) {
    struct Case {
        MenuDepth page;
        Chord chord;
        MenuSelection item;
        GameStateId state;
        MenuDepth next;
    };
    // Full mix comes last: the check inside the loop wants its mode off before each case, and the
    // one after the loop wants it on.
    const Case cases[] = {
        {mMenuDepthMenu, kPlay, mMenuSelectionPlay, GameStateInGame, mMenuDepthMenu},
        {mMenuDepthMenu, kLeaders, mMenuSelectionLeaders, GameStateLeaderboardShowcase,
         mMenuDepthMenu},
        {mMenuDepthMenu, kOptions, mMenuSelectionOptions, GameStateMenu, mMenuDepthOptions},
        {mMenuDepthOptions, kHowToPlay, mMenuSelectionHowToPlay, GameStateHowToPlay,
         mMenuDepthOptions},
        {mMenuDepthOptions, kCredits, mMenuSelectionCredits, GameStateCredits, mMenuDepthOptions},
        {mMenuDepthOptions, kBack, mMenuSelectionMenu, GameStateMenu, mMenuDepthMenu},
        {mMenuDepthMenu, kFullMix, mMenuSelectionFreePlay, GameStateInGame, mMenuDepthMenu},
    };
    for (const Case& expected : cases) {
        Open(expected.page);
        EXPECT_FALSE(mHeld);
        EXPECT_FALSE(constants.FullMixMode);
        // After 1.8 s the item is more than three quarters done but has not acted. The 0.6 s that
        // follow carry it over the end.
        Hold(expected.chord, 1.8);
        ASSERT_TRUE(mHeld);
        EXPECT_EQ(mHeld->item, expected.item);
        EXPECT_GT(patterns.GetMenuSelectionPercentComplete(), 0.75);
        EXPECT_EQ(
            std::ranges::count_if(patterns.Bits(),
                                  [](const Bit& bit) { return bit.IsEnabled() && bit.IsHeld(); }),
            1);

        Hold(expected.chord, 0.6);
        EXPECT_EQ(constants.DesiredGameState, expected.state);
        EXPECT_EQ(mDepth, expected.next);
    }
    EXPECT_TRUE(constants.FullMixMode);
    EXPECT_EQ(audio.timesPlayed("NoteHit"), 0);
}

TEST_F(PatternMenuTest, TheChordThatTurnsThePageChoosesNothingOnTheNext) {
    // Each chord is tried on the page that it leads to, since the player is still holding it when
    // that page appears.
    for (const auto& [page, chord] :
         {std::pair(mMenuDepthOptions, kOptions), std::pair(mMenuDepthMenu, kBack)}) {
        Open(page);
        Hold(chord, 1.0);
        EXPECT_FALSE(mHeld);
    }
}

TEST_F(PatternMenuTest, OfTwoItemsUnderTheBeamOnlyTheFirstProgresses) {
    Open(mMenuDepthMenu);
    // This chord lays the beam over the first two items at once. The second counts as held, yet
    // gains no progress.
    Hold({{-1, 1}, {1, -1}}, 1.5);
    EXPECT_TRUE(patterns.Bits()[1].IsHeld());
    EXPECT_EQ(patterns.Bits()[1].HoldProgress(), 0.0);
    EXPECT_GT(patterns.Bits()[0].HoldProgress(), 0.5);
}

TEST_F(PatternMenuTest, TheFirstPlayHasNoFullMixAndNoLeaders) {
    // This must be set before the page is built, so that the items are laid out for a first play.
    constants.FirstTimePlay = true;
    Open(mMenuDepthMenu);
    // Three seconds would be enough for an item to act, as the 2.4 s above show. Options then
    // still works, so the menu itself is responding.
    Hold(kFullMix, 3.0);
    Hold(kLeaders, 3.0);
    EXPECT_EQ(constants.DesiredGameState, GameStateMenu);
    Hold(kOptions, 3.0);
    EXPECT_EQ(mDepth, mMenuDepthOptions);
}

}  // namespace
}  // namespace lumenfold
