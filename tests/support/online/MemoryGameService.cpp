/*
 * Records reports and holds score requests open until the test answers or fails them, which passes
 * one result per request to the callback.
 */
#include "support/online/MemoryGameService.h"

namespace lumenfold::test {

void MemoryGameService::setScoreCallback(ScoreCallback callback) {
    mCallback = std::move(callback);
    // Requests made for the earlier callback are dropped and get no answer.
    openRequests.clear();
}

void MemoryGameService::requestScores(std::string_view leaderboard, host::PlayerScope scope) {
    openRequests.push_back({std::string(leaderboard), scope});
}

void MemoryGameService::reportScore(std::string_view leaderboard, host::ScoreRecord score) {
    reports.push_back({std::string(leaderboard), score});
}

void MemoryGameService::reportAchievementProgress(std::string_view achievement, double percent) {
    progress.emplace_back(achievement, percent);
}

void MemoryGameService::answerRequests() {
    answer(Scores(friends), Scores(everyone));
}

void MemoryGameService::failRequests(const std::string& reason) {
    answer(Failure{reason}, Failure{reason});
}

void MemoryGameService::answer(const Scores& forFriends, const Scores& forEveryone) {
    // The list is emptied before the callbacks run, so a callback may request scores again; those
    // requests wait for the next answer.
    for (const Request& request : std::exchange(openRequests, {})) {
        if (mCallback) {
            mCallback(request.scope == host::PlayerScope::FriendsOnly ? forFriends : forEveryone);
        }
    }
}

}  // namespace lumenfold::test
