/*
 * Checks which rivals are queued from the leaderboard, how one approaches as the player's score
 * nears its own, and how friends' scores take the place of the records. The fixture fills the
 * leaderboard before InitForGame(), which reads it. The service answers or fails when a test says
 * so, so play can go on while a request is still open.
 */
#include "game/play/score/OpponentScore.h"

#include <gmock/gmock.h>

#include "support/online/MemoryGameService.h"
#include "support/play/TestPlay.h"

namespace lumenfold {
namespace {

using testing::ElementsAre;

class OpponentScoreTest : public testing::Test {
protected:
    OpponentScoreTest() {
        mGame.constants.Leaderboards.rows = {
            {"aaa", "10000"}, {"bbb", "7500"}, {"ccc", "7000"}, {"ddd", "5000"}};
        mRivals.InitForGame();
    }

    std::vector<std::string> Queued() const {
        std::vector<std::string> initials;
        for (const ScoreApproach& line : mRivals.Lines()) {
            if (line.IsEnabled()) {
                initials.push_back(line.Initials());
            }
        }
        return initials;
    }

    void Run(int passes, std::int64_t playerScore) {
        while (passes-- > 0) {
            mRivals.Update(playerScore);
        }
    }

    // The order matters: the game takes a pointer to the service, and the last member refers into
    // the game, so each must be built after the one it uses.
    test::MemoryGameService mService;
    test::TestPlay mGame{{}, &mService};
    OpponentScore& mRivals = mGame.modules.opponentScore;
};

TEST_F(OpponentScoreTest, ARivalApproachesWaitsAtTheFrontAndBurstsOncePassed) {
    EXPECT_THAT(Queued(), ElementsAre("aaa", "ccc"));
    const ScoreApproach& rival = mRivals.Lines()[1];
    Run(1, 2000);
    EXPECT_FALSE(rival.IsShowing());

    Run(30, 7000);
    EXPECT_LT(rival.Position().z, -640.0) << "it has a top speed";
    // After four seconds the rival waits at the front, at a height of 0.4 * 648 = 259.2. The
    // player's 7000 only equals its score, so it does not burst until 7250.
    Run(90, 7000);
    EXPECT_NEAR(rival.Position().y, 0.4 * 648.0, 1e-9);
    EXPECT_EQ(mGame.audio.timesPlayed("Pro"), 0);

    Run(2, 7250);
    EXPECT_THAT(Queued(), ElementsAre("aaa"));
    EXPECT_EQ(mGame.audio.timesPlayed("Pro"), 1);
}

TEST_F(OpponentScoreTest, FriendsReplaceTheRecordsRivalsEvenThoseOnTheScreen) {
    const host::Layer& layer = mGame.scene.renderer.mGameLayer;
    const int propsWithoutRivals = layer.propCount();
    mService.answerRequests();
    EXPECT_THAT(Queued(), ElementsAre("aaa", "ccc")) << "no friend has a score";
    mRivals.InitForGame();
    mService.failRequests("offline");
    EXPECT_THAT(Queued(), ElementsAre("aaa", "ccc"));

    mRivals.InitForGame();
    // These passes come before the answer, so that a rival may already be on the screen when the
    // friends arrive. The prop count at the end shows that nothing of it stays behind.
    Run(5, 6000);
    mService.friends = {{.value = 90000, .context = native::CVZel::InitialsToValue("pal")},
                        {.value = 89000}};
    mService.answerRequests();
    EXPECT_THAT(Queued(), ElementsAre("pal"));
    EXPECT_EQ(layer.propCount(), propsWithoutRivals);
}

}  // namespace
}  // namespace lumenfold
