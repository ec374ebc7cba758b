/*
 * Plays the tally after a level as a chain of timed steps. `SetCounts` supplies the figures and
 * `Begin` sets the timers. `UpdateLevelStateHealth` then counts down, and when a step's time is up
 * it moves to the next, whose own work tells how long it lasts. Coming round to `mHealthStateNone`
 * ends the tally by asking for the level's start state.
 */
#include "game/flow/level/HealthTally.h"

#include <array>

#include "game/Constants.h"
#include "game/play/score/Score.h"
#include "game/screens/hud/HUD.h"

namespace lumenfold {
namespace {

/// The seconds of a step that shows a caption, and of one that shows a figure.
constexpr double kHealthStateSleepDuration = 0.5;
constexpr double kHealthStateBreakDuration = 1.0;
/// Longer than the game can take to leave play.
constexpr double kNever = 999.0;

struct Award {
    /// The share of perfect patterns must be above this.
    double ratio;
    double health;
    int stars;
};

// Sorted from the highest ratio down, because `GrantAward` takes the first that fits. 17 perfect
// patterns of 20 give 0.85, which misses 0.99 and earns 2 stars and 0.6 health.
constexpr std::array kAwards{
    Award{.ratio = 0.99, .health = 0.9, .stars = 3},
    Award{.ratio = 0.8, .health = 0.6, .stars = 2},
    Award{.ratio = 0.6, .health = 0.3, .stars = 1},
};

}  // namespace

void HealthTally::SetCounts(int patterns, int perfect) {
    mHealthStatePatternCount = patterns;
    mHealthStatePerfectCount = perfect;
}

void HealthTally::Begin(bool isGameEnding) {
    // At 0 the first update goes straight to a step. `mHealthState` is not set here; `Reset` puts
    // it back to none.
    mHealthStateTimer = isGameEnding ? kNever : 0.0;
    mHealthStateTotalTime = kTotalDuration;
}

void HealthTally::UpdateLevelStateHealth() {
    mHealthStateTimer -= mConstants.FrameStep;
    if (mHealthStateTimer > 0.0) {
        return;
    }
    mHealthState = NextHealthState(mHealthState);
    mHealthStateTimer = PerformStep();
    mHealthStateTotalTime -= mHealthStateTimer;
}

void HealthTally::Reset() {
    mHealthState = mHealthStateNone;
    mHud.HideStars();
    mHud.QueueHealthUpText(0);
}

// The time left still includes the step that begins, since the caller subtracts its length
// afterwards. With 7 seconds in total, a caption that starts at 1 gets 6 and a figure that starts
// at 1.5 gets 5.5, so both end at 7.
double HealthTally::PerformStep() {
    // Every text stays up until the tally ends.
    const double rest = mHealthStateTotalTime;
    switch (mHealthState) {
        case mHealthStateNone:
            mConstants.DesiredLevelState = LevelStateStart;
            break;
        case mHealthStateTrackComplete:
            // Worked out once, for the later steps to read. The cast avoids a whole-number
            // division, and a level without patterns counts as 0, which earns no award.
            mPerfectRatio =
                mHealthStatePatternCount > 0
                    ? static_cast<double>(mHealthStatePerfectCount) / mHealthStatePatternCount
                    : 0.0;
            mHud.ShowTrackCompleteText(kHealthStateBreakDuration);
            return kHealthStateBreakDuration;
        case mHealthStatePatterns:
            mHud.ShowPatternCountText(rest);
            return kHealthStateSleepDuration;
        case mHealthStateNumPatterns:
            mHud.ShowPatternCount(mHealthStatePatternCount, rest);
            return kHealthStateBreakDuration;
        case mHealthStatePerfect:
            mHud.ShowPerfectCountText(rest);
            return kHealthStateSleepDuration;
        case mHealthStateNumPerfect:
            mHud.ShowPerfectCount(mHealthStatePerfectCount, rest);
            return kHealthStateBreakDuration;
        case mHealthStatePercent:
            mHud.ShowPercent(mPerfectRatio, rest);
            mHud.ShowStarsBad();
            return kHealthStateBreakDuration;
        case mHealthStateHealthUp:
            GrantAward();
            return 2.0 * kHealthStateBreakDuration;
    }
    return 0.0;
}

void HealthTally::GrantAward() {
    for (const Award& award : kAwards) {
        if (mPerfectRatio > award.ratio) {
            mHud.QueueHealthUpText(award.stars);
            mScore.AddHealthForLevelComplete(award.health);
            return;
        }
    }
    mHud.ShowNoBonusText(mHealthStateTotalTime);
}

}  // namespace lumenfold
