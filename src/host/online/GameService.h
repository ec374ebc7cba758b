#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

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
    /// Takes up to `kMaxScores` records, best first.
    using ScoreCallback = std::function<void(std::span<const ScoreRecord> records)>;

    static constexpr int kMaxScores = 10;

    virtual ~GameService() = default;

    virtual void signIn() = 0;
    /// Empty while no player is signed in.
    virtual std::string playerAlias() const = 0;

    /// There is one callback, which replaces the one before; an empty one drops the answers.
    virtual void setScoreCallback(ScoreCallback callback) = 0;
    /// The answer reaches the callback later, on the script thread and between two passes.
    virtual void requestScores(std::string_view leaderboard, PlayerScope scope) = 0;
    virtual void reportScore(std::string_view leaderboard, ScoreRecord score) = 0;

    /// `percent` runs from 0 to 100.
    virtual void reportAchievementProgress(std::string_view achievement, double percent) = 0;
    /// Opens the service's own view of the achievements.
    virtual void showAchievements() = 0;
};

}  // namespace lumenfold::host
