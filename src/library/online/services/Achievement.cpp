/*
 * Turns raised values into progress for each achievement, and reports it as a percentage to the
 * game service on iOS. Initialisation fills the table; an update finds its entry by key and
 * derives an amount from the achievement's type. Both end in the same step, which changes the
 * progress, the completed flag and the report together.
 */
#include "library/online/services/Achievement.h"

#include <algorithm>

#include <fmt/core.h>

#include "base/Log.h"
#include "base/Text.h"
#include "host/core/Environment.h"
#include "host/online/GameService.h"

namespace lumenfold::CVCommon {
namespace {

constexpr double kComplete = 100.0;

/// Null when the table lacks the key.
auto* findAchievement(auto& table, std::string_view key) {
    // The search takes the first match, so a second definition with the same key is never reached.
    // The pointer leads into the vector and is valid only until the table is refilled.
    const auto found = std::ranges::find_if(
        table, [key](const auto& entry) { return entry.tAchievementInfo.key == key; });
    return found == table.end() ? nullptr : &*found;
}

}  // namespace

void Achievement::init(std::optional<std::span<const Info>> definitions) {
    // Without definitions the old table stays and nobody is signed in. An empty list, in contrast,
    // clears the table and still signs in.
    if (!definitions) {
        mLog.Trace(TT_Error, "No Achievement info table passed");
        return;
    }
    tAchievementTable.clear();
    for (const Info& info : *definitions) {
        tAchievementTable.push_back({.tAchievementInfo = info});
        progressAchievement(tAchievementTable.back(), 0.0);
    }
    if (canReport()) {
        mGameService->signIn();
    }
}

void Achievement::updateAchievement(std::optional<std::string_view> key, const Value& value) {
    if (!key) {
        mLog.Trace(TT_Error, "No achievement key passed");
        return;
    }
    Progress* achievement = findAchievement(tAchievementTable, *key);
    if (achievement == nullptr) {
        mLog.Trace(TT_Error, fmt::format("Invalid Achievement{}", *key));
    } else if (!achievement->bIsCompleted) {
        raise(*achievement, value);
    }
}

void Achievement::raise(Progress& achievement, const Value& value) const {
    const Info& info = achievement.tAchievementInfo;
    if (info.type == "progressive") {
        // A number may also come as text: "2.5" adds as much as 2.5. Anything else is logged and
        // leaves the progress alone.
        if (const auto amount = value.isText() ? parseNumber(*value.text()) : value.number()) {
            progressAchievement(achievement, *amount);
        } else {
            mLog.Trace(TT_Error, "Progress is not a number for " + info.key);
        }
    } else if (info.type == "uniquekeys") {
        // Raising "a", "b" and "a" again counts 2, which is 50 percent when 4 are required. A
        // repeated value sends no report either.
        if (std::ranges::find(achievement.tValues, value) == achievement.tValues.end()) {
            achievement.tValues.push_back(value);
            progressAchievement(achievement, 1.0);
        }
    } else {
        mLog.Trace(TT_Error, "Unknown Achievement type for " + info.key);
    }
}

void Achievement::progressAchievement(Progress& achievement, double amount) const {
    const Info& info = achievement.tAchievementInfo;
    achievement.nCurProgress += amount;
    // With 4 required, 3 gives 75 percent, and 5 gives 125, which is cut to 100. The cap returns
    // kComplete itself, so the exact comparison below also holds when the goal is overshot.
    const double percent =
        std::min(achievement.nCurProgress / info.nNumRequired * kComplete, kComplete);
    achievement.bIsCompleted = percent == kComplete;
    if (canReport()) {
        mGameService->reportAchievementProgress(info.sGameCenterKey, percent);
    }
}

void Achievement::showAchievements() const {
    // Unlike reporting, this needs only a game service and does not ask for iOS.
    if (mGameService != nullptr) {
        mGameService->showAchievements();
    }
}

bool Achievement::isCompleted(std::string_view key) const {
    const Progress* achievement = findAchievement(tAchievementTable, key);
    // An unknown key counts as not completed and is not logged.
    return achievement != nullptr && achievement->bIsCompleted;
}

bool Achievement::canReport() const {
    return mGameService != nullptr && mEnvironment.osBrand == "iOS";
}

}  // namespace lumenfold::CVCommon
