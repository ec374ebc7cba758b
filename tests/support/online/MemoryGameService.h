#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "host/online/GameService.h"

namespace lumenfold::test {

/// A game service that keeps what it is told, and answers requests when the test says so.
class MemoryGameService final : public host::GameService {
public:
    struct Request {
        std::string leaderboard;
        host::PlayerScope scope = host::PlayerScope::Everyone;

        bool operator==(const Request&) const = default;
    };

    struct Report {
        std::string leaderboard;
        host::ScoreRecord score;
    };

    void signIn() override { progressReportsAtSignIn = progress.size(); }
    std::string playerAlias() const override { return progressReportsAtSignIn ? "player" : ""; }

    void setScoreCallback(ScoreCallback callback) override;
    void requestScores(std::string_view leaderboard, host::PlayerScope scope) override;
    void reportScore(std::string_view leaderboard, host::ScoreRecord score) override;
    void reportAchievementProgress(std::string_view achievement, double percent) override;
    void showAchievements() override { ++timesAchievementsShown; }

    /// Answers the open requests, each with the scores of its scope.
    void answerRequests();
    void failRequests(const std::string& reason);

    std::vector<host::ScoreRecord> friends;
    std::vector<host::ScoreRecord> everyone;

    std::vector<Request> openRequests;
    std::vector<Report> reports;
    /// Each achievement's identifier with a percent, in the order of the reports.
    std::vector<std::pair<std::string, double>> progress;
    /// Absent until the player is signed in.
    std::optional<std::size_t> progressReportsAtSignIn;
    int timesAchievementsShown = 0;

private:
    void answer(const Scores& forFriends, const Scores& forEveryone);

    ScoreCallback mCallback;
};

}  // namespace lumenfold::test
