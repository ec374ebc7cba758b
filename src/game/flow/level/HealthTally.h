#pragma once

#include "game/GameStates.h"

namespace lumenfold {

class HUD;
class Score;
struct Constants;

/// The review between two levels: it counts the level's patterns out step by step, awards health
/// for the perfect ones and then asks for the next level's start.
class HealthTally {
public:
    /// The seconds that all steps take together.
    static constexpr double kTotalDuration = 7.0;

    HealthTally(Constants& constants, HUD& hud, Score& score)
        : mConstants(constants), mHud(hud), mScore(score) {}

    /// The figures of the level just played.
    void SetCounts(int patterns, int perfect);
    /// The first step comes with the next update, unless the game is about to end.
    void Begin(bool isGameEnding);
    void UpdateLevelStateHealth();
    /// Drops a tally that is under way, so that the next one starts from its first step.
    void Reset();

private:
    /// Shows the current step and returns its length.
    double PerformStep();
    void GrantAward();

    Constants& mConstants;
    HUD& mHud;
    Score& mScore;

    HealthState mHealthState = mHealthStateNone;
    double mHealthStateTimer = 0.0;
    /// The seconds still to come after the current step.
    double mHealthStateTotalTime = 0.0;
    int mHealthStatePatternCount = 0;
    int mHealthStatePerfectCount = 0;
    double mPerfectRatio = 0.0;
};

}  // namespace lumenfold
