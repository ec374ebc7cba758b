#pragma once

#include "game/play/PlayAchievements.h"
#include "game/records/Leaderboard.h"
#include "game/records/LeaderboardEntryTouch.h"
#include "library/online/services/Achievement.h"

namespace lumenfold {

struct Scene;

/// Owns the modules that keep what the player has achieved, and takes play's reports for them. It
/// initialises none of them: start-up does, in its own order.
struct Records final : PlayAchievements {
    /// All of it must outlive the records.
    struct Dependencies {
        host::Core& core;
        Constants& constants;
        AudioManager& audio;
        Scene& scene;
        /// Null where the platform has none.
        host::GameService* gameService = nullptr;
    };

    explicit Records(const Dependencies& uses);

    /// Starts those of `Constants::Achievements`, and signs the player in to the game service.
    void InitAchievements();
    void updateAchievement(std::string_view key, double amount) override {
        achievement.updateAchievement(key, amount);
    }

    /// Whether there is a game service that knows the player.
    bool IsPlayerSignedIn() const;

    Leaderboard leaderboard;
    LeaderboardEntryTouch entry;
    CVCommon::Achievement achievement;

private:
    const host::GameService* mGameService;
};

}  // namespace lumenfold
