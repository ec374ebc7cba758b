#pragma once

#include <string>

namespace lumenfold {

namespace host {
class GameService;
}

struct Constants;
class RecordKeeper;

/// What becomes of a game's final score: its row in the record, the initials of that row and the
/// report to the game service. Only full mix counts.
class ScoreRanking {
public:
    /// `gameService` is null where the platform has none.
    ScoreRanking(Constants& constants, RecordKeeper& record, host::GameService* gameService)
        : mConstants(constants), mRecord(record), mGameService(gameService) {}

    /// Gives the score, rounded down, the row of the first that it beats, with "xxx" for initials,
    /// and sets `LeaderboardIndex`. The record is saved after any game.
    void DetermineScoreRank(double score);
    /// Signs and saves the last game's row, if it made one, and reports its score.
    void CommitInitials(const std::string& initials);
    void ReportPlayerScore() const;

private:
    Constants& mConstants;
    RecordKeeper& mRecord;
    host::GameService* mGameService;
    /// The mode itself ends with the game-over screen, before the score is reported.
    bool mWasStoryGame = false;
};

}  // namespace lumenfold
