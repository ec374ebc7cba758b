#include "game/play/patterns/PatternMode.h"

#include "game/Constants.h"
#include "game/play/InputVisuals.h"
#include "game/play/PlayScreens.h"
#include "game/play/charges/ChargeManager.h"
#include "game/play/patterns/PatternQueue.h"
#include "game/play/ring/GameRing.h"
#include "game/play/score/Score.h"

namespace lumenfold {

/// How the scene is set for a pattern type. Angles are degrees, and rates degrees a second.
struct PatternMode::Staging {
    bool isPointMode;
    Vec3 ringRotation;
    double ringRate;
    /// Until the ring is hidden or shown.
    double ringDelay;
    double scoreRotation;
    CameraTiltMode tilt;

    /// The ring goes out as it stands edge-on, and the score turns just past that.
    static constexpr Staging Point(Vec3 ringRotation, CameraTiltMode tilt) {
        return {.isPointMode = true,
                .ringRotation = ringRotation,
                .ringRate = 180.0,
                .ringDelay = 0.5,
                .scoreRotation = ScoreColumns::kTurnedAway,
                .tilt = tilt};
    }

    static constexpr Staging Beam() {
        return {.isPointMode = false,
                .ringRotation = {},
                .ringRate = 90.0,
                .ringDelay = 0.01,
                .scoreRotation = 0.0,
                .tilt = GameCameraTiltModeNone};
    }
};

namespace {

constexpr double kScoreTurnRate = 220.0;
/// The seconds that the ring takes to turn back, for which the next beam pattern waits.
constexpr double kReturnDelay = 1.0;

}  // namespace

void PatternMode::SetPatternType(PatternType type) {
    mPatternType = type;
    mPatternTypeDirty = true;
}

void PatternMode::Reset() {
    SetPatternType(PatternTypeIntro);
    mPatternTypePrev = PatternTypeIntro;
}

void PatternMode::CheckForPatternTypeChange() {
    if (!mPatternTypeDirty) {
        return;
    }
    if (mPatternType == PatternTypePointHoriz) {
        Apply(Staging::Point({0.0, -90.0, 0.0}, GameCameraTiltModeTiltHoriz));
    } else if (mPatternType == PatternTypePointVert) {
        Apply(Staging::Point({90.0, 0.0, 0.0}, GameCameraTiltModeTiltVert));
    } else if (mPatternType == PatternTypePointBoth) {
        Apply(Staging::Point({90.0, 90.0, 0.0}, GameCameraTiltModeTiltBoth));
    } else if (IsPointType(mPatternTypePrev)) {
        Apply(Staging::Beam());
        mUses.queue.DelayPattern(kReturnDelay);
    }
    mPatternTypePrev = mPatternType;
    mPatternTypeDirty = false;
}

void PatternMode::Apply(const Staging& staging) {
    mUses.ring.SetDesiredRotation(staging.ringRotation, staging.ringRate);
    mUses.ring.SetVisibilityTimer(!staging.isPointMode, staging.ringDelay);
    mUses.score.SetScoreRotation(staging.scoreRotation, kScoreTurnRate);
    mUses.charges.SetToAltGameMode(staging.isPointMode);
    mUses.inputVisuals.SetAltGameMode(staging.isPointMode);
    mUses.screens.SetClockAlphaDesired(staging.isPointMode ? 1.0 : 0.0);
    mUses.constants.GameCameraTiltDesiredMode = staging.tilt;
}

}  // namespace lumenfold
