#pragma once

#include <string_view>

namespace lumenfold {

/// The progress that earns any of the game's achievements at once.
inline constexpr double kAchievementEarned = 100.0;

/// Where play reports the player's feats.
class PlayAchievements {
public:
    virtual ~PlayAchievements() = default;

    /// Play repeats a report on every pass on which it holds, so one for an achievement that is
    /// complete must cost next to nothing.
    virtual void updateAchievement(std::string_view key, double amount) = 0;
};

}  // namespace lumenfold
