#include "game/records/record/ScoreRanking.h"

#include <algorithm>
#include <cmath>

#include "game/Constants.h"
#include "game/records/record/RecordKeeper.h"
#include "host/online/GameService.h"
#include "native/bridge/CVZel.h"

namespace lumenfold {
namespace {

/// The rank that the score takes, pushing the last row out. A tie goes to the older row.
std::optional<int> InsertScore(std::vector<LeaderboardRow>& rows, std::int64_t score) {
    const auto beaten = std::ranges::find_if(
        rows, [score](const LeaderboardRow& row) { return row.Points().value_or(0) < score; });
    if (beaten == rows.end()) {
        return std::nullopt;
    }
    std::shift_right(beaten, rows.end(), 1);
    *beaten = {.initials = "xxx", .score = std::to_string(score)};
    return static_cast<int>(beaten - rows.begin()) + 1;
}

}  // namespace

void ScoreRanking::DetermineScoreRank(double score) {
    mConstants.LeaderboardIndex.reset();
    mWasStoryGame = !mConstants.FullMixMode;
    if (mConstants.FullMixMode) {
        mRecord.LoadHighScores();
        mConstants.PreviousGameScore = static_cast<std::int64_t>(std::floor(score));
        mConstants.LeaderboardIndex =
            InsertScore(mConstants.Leaderboards.rows, mConstants.PreviousGameScore);
    }
    // Also without a new row: the highest completed level may have grown.
    mRecord.SaveLeaders();
}

void ScoreRanking::CommitInitials(const std::string& initials) {
    mConstants.PreviousGameInitials = initials;
    if (const std::optional<int> rank = mConstants.LeaderboardIndex) {
        mConstants.Leaderboards.Row(*rank).initials = initials;
        mRecord.SaveLeaders();
    }
    ReportPlayerScore();
}

void ScoreRanking::ReportPlayerScore() const {
    // A story game has no score for the full-mix leaderboard.
    if (mGameService != nullptr && !mWasStoryGame) {
        mGameService->reportScore(
            Constants::IOSLeaderboardID,
            {.value = mConstants.PreviousGameScore,
             .context = native::CVZel::InitialsToValue(mConstants.PreviousGameInitials)});
    }
}

}  // namespace lumenfold
