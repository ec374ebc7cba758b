#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "base/Result.h"

namespace lumenfold::host {

/// One row of a leaderboard of the game service.
struct ScoreRecord {
    std::int64_t value = 0;
    /// The number that was reported along with the score.
    std::int64_t context = 0;
};

/// Whose scores a request asks for.
enum class PlayerScope { Everyone, FriendsOnly };

/// The platform's service for leaderboards and achievements. A platform without one, such as the
/// desktop, hands out a null pointer in its place.
class GameService {
public:
    /// Up to `kMaxScores` records, best first, or why the request failed.
    using Scores = Result<std::span<const ScoreRecord>>;
    using ScoreCallback = std::function<void(const Scores& scores)>;

    static constexpr int kMaxScores = 10;

    virtual ~GameService() = default;

    virtual void signIn() = 0;
    /// Empty while no player is signed in.
    virtual std::string playerAlias() const = 0;

    /// There is one callback. Setting it, also to an empty one, drops the answers still to come.
    virtual void setScoreCallback(ScoreCallback callback) = 0;
    /// Every request is answered once, a failed one too: later, on the script thread and between
    /// two passes.
    virtual void requestScores(std::string_view leaderboard, PlayerScope scope) = 0;
    virtual void reportScore(std::string_view leaderboard, ScoreRecord score) = 0;

    /// `percent` runs from 0 to 100.
    virtual void reportAchievementProgress(std::string_view achievement, double percent) = 0;
    /// Opens the service's own view of the achievements.
    virtual void showAchievements() = 0;
};

}  // namespace lumenfold::host
