#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/Value.h"

namespace lumenfold {
class Log;
}

namespace lumenfold::host {
struct Environment;
class GameService;
}  // namespace lumenfold::host

namespace lumenfold::CVCommon {

/// The progress of the achievements during one run. It is not saved: only the game service, which
/// is told of it on iOS, remembers what has been earned.
class Achievement {
public:
    struct Info {
        std::string key;
        /// "progressive" adds the raised values up; "uniquekeys" counts the distinct ones.
        std::string type;
        /// The progress that completes it; above 0.
        double nNumRequired = 1.0;
        /// What the game service calls it.
        std::string sGameCenterKey;
    };

    /// `gameService` is null where the platform has none.
    Achievement(const Log& log, const host::Environment& environment,
                host::GameService* gameService)
        : mLog(log), mEnvironment(environment), mGameService(gameService) {}

    /// Starts every achievement from zero, reports that, and then signs the player in.
    void init(std::optional<std::span<const Info>> definitions);
    /// `value` is a number or a text. A completed achievement ignores it.
    void updateAchievement(std::optional<std::string_view> key, const Value& value);
    /// Opens the game service's own view of them.
    void showAchievements() const;

    bool isCompleted(std::string_view key) const;

private:
    struct Progress {
        Info tAchievementInfo;
        double nCurProgress = 0.0;
        bool bIsCompleted = false;
        /// The values that "uniquekeys" has counted.
        std::vector<Value> tValues{};
    };

    void raise(Progress& achievement, const Value& value) const;
    void progressAchievement(Progress& achievement, double amount) const;
    bool canReport() const;

    const Log& mLog;
    const host::Environment& mEnvironment;
    host::GameService* mGameService;
    std::vector<Progress> tAchievementTable;
};

}  // namespace lumenfold::CVCommon
