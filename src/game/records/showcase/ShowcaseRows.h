#pragma once

#include <vector>

#include "game/LeaderboardRecord.h"
#include "host/online/GameService.h"

namespace lumenfold {

class Log;

/// The ten rows that a page of the showcase reveals: the record's, or the game service's.
class ShowcaseRows {
public:
    /// `gameService` is null where the platform has none.
    ShowcaseRows(const Log& log, const LeaderboardRecord& record, host::GameService* gameService)
        : mLog(log), mRecord(record), mGameService(gameService) {}
    ShowcaseRows(const ShowcaseRows&) = delete;
    ShowcaseRows& operator=(const ShowcaseRows&) = delete;
    ~ShowcaseRows() { StopWaiting(); }

    /// The rows become those of the record as it is now.
    void CopyRecord();
    /// Asks the game service for rows. If it has none, or the request fails, the rows stay.
    void Request(host::PlayerScope scope);
    /// An answer that is still to come is dropped.
    void StopWaiting();

    bool HasGameService() const { return mGameService != nullptr; }
    bool IsWaiting() const { return WaitForScoreReport; }
    /// A rank counts from 1.
    const LeaderboardRow& Row(int rank) const { return DisplayLB.at(rank - 1); }

private:
    void Receive(const host::GameService::Scores& scores);

    const Log& mLog;
    const LeaderboardRecord& mRecord;
    host::GameService* mGameService;
    std::vector<LeaderboardRow> DisplayLB =
        std::vector<LeaderboardRow>(LeaderboardRecord::kNumRows);
    bool WaitForScoreReport = false;
    /// The game service's callback may be ours.
    bool mHasAskedService = false;
};

}  // namespace lumenfold
