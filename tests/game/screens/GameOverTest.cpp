/*
 * Steps the screen after a game through its reveal of words, digits and rows of tiles, and on to
 * the leaderboard. InitPost starts the reveal and repeated calls of UpdatePost carry it on, which
 * takeSteps() does in units of one reveal step. From the sixth step on, input may choose the next
 * state through constants.DesiredGameState. The last test follows the digits into the leaderboard
 * entry, where UpdateLeaderboardEntry takes over from UpdatePost.
 */
#include <map>

#include <gtest/gtest.h>

#include "base/Math.h"
#include "support/screens/TestScreens.h"

namespace lumenfold::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

struct GameOverTest : testing::Test, TestScreens {
    static constexpr double kLetter = kHeight / 10.0;

    /// Each lets one step of the reveal fall due.
    void takeSteps(int count) {
        // Two passes of a quarter of a second make half a second for a step. The value stays set
        // afterwards, so a test that wants finer motion has to set FrameStep again after its last
        // call.
        constants.FrameStep = 0.25;
        play(2 * count, [this] { ui.UpdatePost(inputs, buttons); });
    }

    UI& ui = screens.ui;
};

TEST_F(GameOverTest, WordsDigitsAndTilesComeInTurnWithTheirSounds) {
    ui.InitPost(1234);
    takeSteps(1);
    EXPECT_THAT(textsOf(*this), ElementsAre("final"));
    takeSteps(1);
    EXPECT_THAT(textsOf(*this), ElementsAre("final", "score"));
    takeSteps(1);
    EXPECT_THAT(wordsOf(*this),
                UnorderedElementsAre(IsWord("final", kLetter, {-5.5, 0.0}, constants.Color1),
                                     IsWord("score", kLetter, {0.5, 0.0}, constants.Color1),
                                     IsWord("00001234", kLetter, {-4.0, 1.0}, constants.Color1)));
    EXPECT_THAT(spritesOf(*this, "title"), IsEmpty());
    // Makes six steps in all. The tiles have come by then, and the music follows the sounds of the
    // two words and the digits.
    takeSteps(3);
    EXPECT_THAT(spritesOf(*this, "title").at(0)->color(), IsColor(constants.Color2));
    EXPECT_THAT(audio.played, ElementsAre("Zelkan/SFX/GameOver", "Zelkan/SFX/GameOver",
                                          "Zelkan/SFX/GameOverBig", "Zelkan/Music/GameOverLoop"));

    ui.InitPreIntro(1.0, 4.0);
    EXPECT_EQ(screen.render().countOtherThan(kBlack), 0);
}

TEST_F(GameOverTest, AScoreOfNineDigitsShowsAsTheHighestThatFits) {
    // One digit more than the eight places hold. The score is capped at 99999999 instead of losing
    // its first digit, which would show 00000007.
    ui.InitPost(100'000'007);
    takeSteps(3);
    EXPECT_THAT(textsOf(*this), testing::Contains("99999999"));
}

TEST_F(GameOverTest, EachRowOfTilesRunsItsWayWithoutAGap) {
    ui.InitPost(0);
    takeSteps(4);
    constants.FrameStep = 0.02;
    // These pointers are used through all the passes below, so the rows have to move the same
    // props along and not build new ones.
    const std::vector<const host::Prop*> tiles = spritesOf(*this, "title");
    std::vector<double> before;
    for (const host::Prop* tile : tiles) {
        before.push_back(tile->location().x);
    }
    ui.UpdatePost(inputs, buttons);

    // By their lower edges in letters. The second and the fourth row that were laid out run right.
    const std::map<long, double> steps{{-1, -10.0}, {-3, 10.0}, {-5, -10.0},
                                       {3, 10.0},   {5, -10.0}, {7, -10.0}};
    for (std::size_t index = 0; index < tiles.size(); ++index) {
        const Vec3 place = tiles[index]->location();
        EXPECT_NEAR(place.x - before[index], steps.at(std::lround(place.y / kLetter)), 1e-6);
    }

    // Takes the first two tiles as neighbours in one row, so that their distance is the width of a
    // tile if the row has no gaps.
    const double width = before[1] - before[0];
    const auto isCovered = [&](Vec2 point) {
        return std::ranges::any_of(tiles, [&](const host::Prop* tile) {
            const Vec3 corner = tile->location();
            return Math::pointIn(point,
                                 {corner.x, corner.y - 2.0 * kLetter, corner.x + width, corner.y});
        });
    };
    const double edge = 0.5 * constants.NativeScreenWidth - 1.0;
    // Ten units a pass add up to 10,000, so the rows have to come round again to keep the screen
    // covered.
    for (int pass = 0; pass < 1000; ++pass) {
        ui.UpdatePost(inputs, buttons);
        for (const auto& row : steps) {
            // A tile is two letters high and the key is its lower edge, so this is the middle of
            // the row: row 3 is probed at 2 letters.
            const double y = (static_cast<double>(row.first) - 1.0) * kLetter;
            for (const double x : {-edge, 0.0, edge}) {
                ASSERT_TRUE(isCovered({x, y})) << x << ", " << y << " on pass " << pass;
            }
        }
    }
}

// For the stick and the buttons O and A, either a rank or a signed-in player leads to the entry,
// and with neither the showcase follows. Going back asks for a rank alone, so a signed-in player
// without one gets the showcase. U leads nowhere.
TEST_F(GameOverTest, FromTheSixthStepInputLeadsToTheEntryOrTheShowcase) {
    enum class By { Stick, O, U, A, Back };
    struct Case {
        By by;
        std::optional<int> rank;
        bool isSignedIn;
        GameStateId next;
    };
    for (const Case& each :
         {Case{By::Stick, {}, false, GameStateLeaderboardShowcase},
          Case{By::O, 3, false, GameStateLeaderboardEntry},
          Case{By::A, {}, true, GameStateLeaderboardEntry}, Case{By::U, 3, false, GameStatePost},
          Case{By::Back, 3, false, GameStateLeaderboardEntry},
          Case{By::Back, {}, true, GameStateLeaderboardShowcase}}) {
        SCOPED_TRACE(static_cast<int>(each.by));
        // The cases share one fixture, so the state that the last one asked for and its inputs
        // have to be overwritten.
        constants.DesiredGameState = GameStatePost;
        constants.LeaderboardIndex = each.rank;
        isPlayerSignedIn = each.isSignedIn;
        inputs[0].mTouched = each.by == By::Stick;
        buttons[kButtonO].mActive = each.by == By::O;
        buttons[kButtonU].mActive = each.by == By::U;
        buttons[kButtonA].mActive = each.by == By::A;
        const auto stateAfter = [&](int steps) {
            takeSteps(steps);
            // Going back is a call and not a held input, so it is made after the passes. It is
            // tried after the fifth step as well, where it must change nothing.
            if (each.by == By::Back) {
                ui.EscPressedDuringPost();
            }
            return constants.DesiredGameState;
        };

        ui.InitPost(0);
        EXPECT_EQ(stateAfter(5), GameStatePost);
        // Continues the same reveal, so one more step makes the sixth.
        EXPECT_EQ(stateAfter(1), each.next);
    }
}

TEST_F(GameOverTest, TheDigitsAloneStayAndGlideDownForTheEntry) {
    ui.InitPost(7);
    takeSteps(6);
    constants.FrameStep = 0.1;
    ui.InitLeaderboardEntry();
    ui.UpdateLeaderboardEntry();
    EXPECT_THAT(wordsOf(*this),
                ElementsAre(IsWord("00000007", kLetter, {-4.0, 1.0 + 40.0 / kLetter})));
    EXPECT_THAT(spritesOf(*this, "title"), IsEmpty());

    play(5, [this] { ui.UpdateLeaderboardEntry(); });
    EXPECT_THAT(wordsOf(*this), ElementsAre(IsWord("00000007", kLetter, {-4.0, 2.5})));
    screen.resize({1920, 1080});
    // The digits survive the resize: their size grows by half, while the place stays the same when
    // counted in letters.
    EXPECT_THAT(wordsOf(*this), ElementsAre(IsWord("00000007", 1.5 * kLetter, {-4.0, 2.5})));
}

}  // namespace
}  // namespace lumenfold::test
