/*
 * Keeps the numbers of play and decides when they change. Hits add to mTargetScore at once, while
 * mScore, the one shown, catches up on a timer in the update. Changes to score and multiplier
 * raise dirty flags, which the display collects through the Take calls. Level, mode and frame step
 * are read from the shared Constants, through which running out of health also asks for a new game
 * state.
 */
#include "game/play/score/ScoreRules.h"

#include <algorithm>
#include <array>
#include <utility>

#include "game/Constants.h"
#include "game/music/AudioManager.h"
#include "game/play/PlayAchievements.h"

namespace lumenfold {
namespace {

/// What each step of the multiplier adds to the worth of a hit.
constexpr double kMultiplierWeight = 0.25;
/// The most that eight digits show. A higher score starts again from the bottom.
constexpr std::int64_t kMaxScore = 99'999'999;
/// Passing it earns "LA_HighScore".
constexpr std::int64_t kHighScore = 10'000'000;
// In seconds.
constexpr double kMultiplierLossTime = 1.0;

/// At this health and below, the ring and the bar blink.
constexpr double kLowHealth = 0.3;
/// The share of its full cost that a scratch has on the first levels.
constexpr std::array kEarlyScratchShares{0.25, 0.5, 0.75};
/// The automatic player strikes everything, and is to get far all the same.
constexpr double kTouchBotScratchShare = 0.05;

struct LevelQuota {
    int level;
    int notes;
};

// Searched from the top, so the first row with a matching level wins. Levels without a row get
// kUsualQuota.
constexpr std::array kQuotas{
    LevelQuota{.level = 1, .notes = 35},
    LevelQuota{.level = Constants::PointHorizLevel, .notes = 20},
    LevelQuota{.level = Constants::HoldTutorialLevel, .notes = 40},
    LevelQuota{.level = Constants::PointVertLevel, .notes = 30},
    LevelQuota{.level = Constants::PointBothLevel, .notes = 35},
    LevelQuota{.level = Constants::ThrowTutorialLevel, .notes = 75},
    LevelQuota{.level = Constants::AllLevel, .notes = 65},
    LevelQuota{.level = Constants::NumGameLevels, .notes = 65},
};
constexpr int kUsualQuota = 50;

}  // namespace

// Builds on InitForGame, adding what a new level start must leave alone: health, its warning and a
// running multiplier loss.
void ScoreRules::InitForIntro() {
    InitForGame();
    mMultiplierLost = false;
    mMultiplierLostTimer = 0.0;
    mHealth = 1.0;
    mScoreUpdateTimer = mScoreUpdateDuration;
    mHealthWarning = false;
}

void ScoreRules::InitForGame() {
    SetMultiplier(1);
    mScore = 0;
    mTargetScore = 0;
    mScoreDirty = true;
}

void ScoreRules::InitForComplete() {
    mHealthWarning = false;
    mHealthFlashOn = false;
    mHealthFlashTimer = 0.0;
}

bool ScoreRules::GoodHit(int numBits) {
    // A multiplier of 1 gives 1000 points, 5 gives 2000, and the top of 99 gives 25,500.
    const double scaledMultiplier = 1.0 + kMultiplierWeight * (mMultiplier - 1);
    mTargetScore += static_cast<std::int64_t>(scaledMultiplier * mGoodHitAmount);
    // One subtraction is enough, as a hit adds far less than kMaxScore: 99,999,500 plus 1000
    // becomes 501.
    if (mTargetScore > kMaxScore) {
        mTargetScore -= kMaxScore;
    }
    if (mTargetScore > kHighScore) {
        mAchievements.updateAchievement("LA_HighScore", kAchievementEarned);
    }

    if (mConstants.LevelState == LevelStateBonus || mConstants.FullMixMode) {
        return false;
    }
    // The cap matters because ShouldEnterBuildState tests for equality: with 34 of 35 counted, a
    // hit of 3 notes must stop at exactly 35.
    mNumBitsHit = std::min<double>(mNumBitsHit + numBits, mNumBitsToLevelBuildState);
    return true;
}

void ScoreRules::BadHit() {
    double loss = mHealthAmountBad;
    if (mConstants.TouchBotEnabled) {
        loss *= kTouchBotScratchShare;
    }
    // A level below 1 wraps to a huge index and so fails the range check, keeping the full cost.
    // On level 1 a scratch costs 0.2 * 0.25 = 0.05, and from level 4 on 0.2.
    const auto levelIndex = static_cast<std::size_t>(mConstants.CurrentGameLevel - 1);
    if (levelIndex < kEarlyScratchShares.size()) {
        loss *= kEarlyScratchShares[levelIndex];
    }

    mHealth -= loss;
    if (mHealth <= 0.0) {
        mConstants.DesiredGameState = GameStatePost;
        mAudio.PlaySound("Zelkan/SFX/ScratchHit");
        mHealth = 0.0;
    }
    UpdateWarning();
}

// A raise during a loss still counts for the moment, but UpdateMultiplierLoss will reset it to 1.
void ScoreRules::IncMultiplier() {
    SetMultiplier(std::min(mMultiplier + 1, kMaxMultiplier));
    if (mMultiplier == kMaxMultiplier) {
        mAchievements.updateAchievement("LA_HighMultiplier", kAchievementEarned);
    }
}

// A call during a running loss is ignored, so repeated misses can't put off the reset by
// restarting the timer.
bool ScoreRules::ClearMultiplier() {
    if (mMultiplierLost) {
        return false;
    }
    mMultiplierLost = true;
    mMultiplierLostTimer = kMultiplierLossTime;
    return true;
}

// Every change of mMultiplier goes through here, so that the display is told to redraw it.
void ScoreRules::SetMultiplier(int multiplier) {
    mMultiplier = multiplier;
    mMultiplierDirty = true;
}

// A full award adds 0.5. The warning is checked again, since this can lift health back over
// kLowHealth.
void ScoreRules::AddHealthForLevelComplete(double award) {
    mHealth += mHealthAmountGood * award;
    UpdateWarning();
}

void ScoreRules::SetNumBitsToBuildState() {
    const auto* row = std::ranges::find(kQuotas, mConstants.CurrentGameLevel, &LevelQuota::level);
    mNumBitsToLevelBuildState = row != kQuotas.end() ? row->notes : kUsualQuota;
    mNumBitsHit = 0.0;
}

void ScoreRules::Update(double levelIntensity) {
    mLevelIntensity = levelIntensity;
    UpdateScoreValue();
    UpdateMultiplierLoss();
    UpdateBlink();
}

// Leaves the multiplier loss and the blink standing still.
void ScoreRules::UpdateComplete(double levelIntensity) {
    UpdateScoreValue();
    mLevelIntensity = levelIntensity;
}

void ScoreRules::UpdateScoreValue() {
    mScoreUpdateTimer -= mConstants.FrameStep;
    if (mScoreUpdateTimer < 0.0) {
        mScore = mTargetScore;
        mScoreUpdateTimer = mScoreUpdateDuration;
        mScoreDirty = true;
    }
}

void ScoreRules::UpdateMultiplierLoss() {
    if (!mMultiplierLost) {
        return;
    }
    mMultiplierLostTimer -= mConstants.FrameStep;
    if (mMultiplierLostTimer < 0.0) {
        // Set back to 0 so that MultiplierLostTimer doesn't report the overshoot below it.
        mMultiplierLostTimer = 0.0;
        mMultiplierLost = false;
        SetMultiplier(1);
    }
}

void ScoreRules::UpdateWarning() {
    const bool isLow = mHealth <= kLowHealth;
    // Only the drop into low health restarts the blink; further scratches while it is low don't
    // disturb the rhythm.
    if (isLow && !mHealthWarning) {
        mHealthFlashTimer = 0.0;
        mHealthFlashOn = true;
    }
    mHealthWarning = isLow;
}

// Runs at any health. IsScoreShowingWarning hides the result while there is no warning.
void ScoreRules::UpdateBlink() {
    mHealthFlashTimer -= mConstants.FrameStep;
    if (mHealthFlashTimer < 0.0) {
        mHealthFlashTimer = mHealthFlashInterval;
        mHealthFlashOn = !mHealthFlashOn;
    }
}

// Reading clears the flag, so a second reader would miss the change.
bool ScoreRules::TakeScoreDirty() {
    return std::exchange(mScoreDirty, false);
}

bool ScoreRules::TakeMultiplierDirty() {
    return std::exchange(mMultiplierDirty, false);
}

}  // namespace lumenfold
