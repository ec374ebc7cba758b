/*
 * Carries the game from one pattern to the next. Each update ages the notes and slices on the
 * screen, fires the records that are due and runs the clock. When the clock is out, the pattern is
 * judged, a short pause shows the verdict, and the next pattern is picked and loaded. The flawless
 * flag, set as a pattern starts, decides the verdict. Clearing the last target early can pull
 * later notes forward or end the pattern.
 */
#include "game/play/patterns/PatternScheduler.h"

#include <algorithm>

#include "game/Constants.h"
#include "game/music/AudioManager.h"
#include "game/play/PlayAchievements.h"
#include "game/play/PlayScreens.h"
#include "game/play/notes/NotePools.h"
#include "game/play/patterns/PatternMode.h"
#include "game/play/patterns/PatternQueue.h"
#include "game/play/ring/GameRing.h"
#include "game/play/score/Score.h"

namespace lumenfold {
namespace {

/// The seconds between two patterns, for which the verdict on the first is shown.
constexpr double kPauseTime = 0.5;
/// The seconds that the player gets to take in a cleared screen.
constexpr double kCleanDelay = 1.0;
/// The seconds on the clock of a level that has no pattern yet.
constexpr double kPrimedClock = 1.0;
/// Nothing is pulled forward by more than this many seconds.
constexpr double kMaxAdvance = 999.0;
/// The seconds of play that earn "LA_FullMixMode".
constexpr double kLongGameTime = 300.0;

Bit::Course CourseOf(const BitQueueSlot& slot) {
    return {.start = slot.mStart,
            .destination = slot.mDest,
            .lifetime = slot.mLifetime,
            .enterTimer = slot.mEnterTimer,
            .enterDuration = slot.mEnterDuration};
}

}  // namespace

PatternScheduler::PatternScheduler(const Dependencies& uses)
    : mConstants(uses.constants),
      mRandom(uses.random),
      mAudio(uses.audio),
      mPools(uses.pools),
      mQueue(uses.queue),
      mMode(uses.mode),
      mRing(uses.ring),
      mScore(uses.score),
      mScreens(uses.screens),
      mAchievements(uses.achievements),
      mChoice(mConstants, mRandom, mTutorial) {}

// The game speed is kept, and the menu loads its pages with it. The count of attempts stands at -1
// until `PrimeForNewLevel` sets it to 0.
void PatternScheduler::Reset() {
    ClearField();
    mChoice.RestartSequence();
    mMode.Reset();
    mFanfareTimer = 0.0;
    mPatternState = PatternStateStandard;
    mTutorial.Reset();
    mPatternFlawless = false;
    mHadMultiplier = false;
    mNumPatternsAttempted = -1;
    mNumPatternsPerfect = 0;
}

// The order matters. The timer is zeroed first because the full mix speed is worked out from it.
// Priming sets the verse's type, which the intro or full mix then replaces, and this must be done
// before `CleanPattern` picks a pattern by type.
void PatternScheduler::InitForGame() {
    mFullMixTimer = 0.0;
    SetGameSpeed(0.0);
    PrimeForNewLevel();
    mQueue.ClearBitTimer();
    mMode.SetPatternType(mConstants.FullMixMode ? PatternTypeFullMix : PatternTypeIntro);
    CleanPattern();
}

// No pattern is loaded here; a short clock runs in its place. With `mHadMultiplier` false, a
// verdict on that empty stretch announces no lost multiplier.
void PatternScheduler::PrimeForNewLevel() {
    mTutorial.Clear();
    mMode.SetPatternType(PatternSets::VerseType(mConstants.CurrentGameLevel));
    if (mConstants.CurrentGameLevel == Constants::NumGameLevels) {
        mConstants.GameCameraTiltDesiredMode = GameCameraTiltModeTiltBothNoAudio;
    }
    ClearField();
    mPatternFlawless = false;
    mHadMultiplier = false;
    mChoice.RestartSequence();
    mQueue.SetClock(kPrimedClock, kPrimedClock);
    mNumPatternsAttempted = 0;
    mNumPatternsPerfect = 0;
}

// The pattern that was running is dropped without a verdict. The delay comes last because loading
// sets the clock and the slots afresh.
void PatternScheduler::CleanPattern() {
    ClearField();
    mFanfareTimer = 0.0;
    mPatternState = PatternStateStandard;
    SetNewBitPattern();
    mQueue.DelayPattern(kCleanDelay);
}

void PatternScheduler::SetBonusPattern() {
    mMode.SetPatternType(PatternTypeBonus);
    mChoice.RestartBonus();
    CleanPattern();
}

// The running pattern keeps its pace, since the speed is applied as records are loaded. In full
// mix `intensity` has no effect and the time played counts instead.
void PatternScheduler::SetGameSpeed(double intensity) {
    mSpeed = mConstants.FullMixMode ? GameSpeed::ForFullMix(mFullMixTimer)
                                    : GameSpeed::ForLevel(mConstants.CurrentGameLevel, intensity);
}

void PatternScheduler::ClearField() {
    mPools.ResetBitsAndSlices();
    mQueue.ResetQueue();
}

void PatternScheduler::SetNewBitPattern() {
    mPools.DisableSlices();
    mPatternFlawless = true;
    // Remembered from the start of the pattern, so that a failure can be announced as a loss only
    // if there was something to lose.
    mHadMultiplier = mScore.HasMultiplier();
    if (const std::optional<PatternPick> pick = mChoice.Pick(mMode.Type(), mFullMixTimer)) {
        StartPattern(*pick);
    }
}

// Delay, lengthening and the dealing of touches all work on the loaded slots, so they follow the
// load. A failed load leaves the pattern not flawless, so its empty stretch cannot earn a perfect
// verdict. A change of type affects the scene later, at `CheckForPatternTypeChange`.
void PatternScheduler::StartPattern(const PatternPick& pick) {
    mQueue.ResetQueue();
    mPatternFlawless = mQueue.LoadPattern(pick.stem, mSpeed);
    mQueue.DelayPattern(pick.delay);
    // With no note to end it early, a long pattern would hold up the game for its whole length.
    if (pick.madeLong && std::ranges::any_of(mQueue.Slots(), &BitQueueSlot::CanAdvanceQueue)) {
        mQueue.MakePatternLong();
    }
    if (pick.touches) {
        mQueue.ConfigPatternForPoint(*pick.touches, mRandom);
    }
    if (pick.nextType) {
        mMode.SetPatternType(*pick.nextType);
    }
}

// In `PatternTypeComplete` neither branch runs, so notes, queue and clock stand still while the
// timers below go on.
void PatternScheduler::Update() {
    if (IsBeamType(mMode.Type())) {
        UpdateStandard();
    } else if (IsPointType(mMode.Type())) {
        UpdatePoint();
    }

    // Runs in each pattern type, not just in full mix; `InitForGame` sets it back to zero.
    mFullMixTimer += mConstants.FrameStep;
    if (mFullMixTimer > kLongGameTime) {
        mAchievements.updateAchievement("LA_FullMixMode", kAchievementEarned);
    }
    mTutorial.Update(mConstants.FrameStep);
}

// Records fire after the notes have been updated, so a new note gets its first update on the next
// pass. The clock comes last, so that a note lost on this pass still counts in a verdict given on
// it.
void PatternScheduler::UpdateStandard() {
    for (Slice& slice : mPools.Slices()) {
        if (slice.IsEnabled()) {
            slice.Update();
            // Only a slice that is uncut goes out.
            if (!slice.IsEnabled()) {
                Spoil();
            }
        }
    }
    for (Bit& bit : mPools.Bits()) {
        if (!bit.IsEnabled() || bit.Update()) {
            continue;
        }
        // A good or hold note that runs out was missed. A bad one is meant to be left alone, but
        // its going may clear the way for the next target.
        if (bit.Type() == BitTypeGood || bit.Type() == BitTypeHold) {
            Spoil();
        } else if (bit.Type() == BitTypeBad) {
            CheckForQueueAdvancement();
        }
    }
    for (BitQueueSlot& slot : mQueue.Slots()) {
        if (slot.CountDown(mConstants.FrameStep)) {
            FireBeamRecord(slot);
        }
    }
    UpdateClock();
}

// Here a note that runs out is a miss whatever its type, and nothing is pulled forward.
void PatternScheduler::UpdatePoint() {
    for (Bit& bit : mPools.Bits()) {
        if (bit.IsEnabled() && !bit.UpdatePointType()) {
            Spoil();
        }
    }
    for (BitQueueSlot& slot : mQueue.Slots()) {
        if (slot.CountDown(mConstants.FrameStep)) {
            FirePointRecord(slot);
        }
    }
    UpdateClock();
}

// If the pool has no free note or slice, the record brings up nothing, and the tutorial is not
// told of it.
void PatternScheduler::FireBeamRecord(const BitQueueSlot& slot) {
    if (slot.mBitType == BitTypeSlice) {
        if (Slice* slice = mPools.FreeSlice()) {
            slice->Enable(slot.mOrientation, slot.mLifetime);
        }
    } else if (Bit* bit = mPools.FreeBit()) {
        bit->Enable(slot.mBitType, CourseOf(slot));
        mTutorial.OnBeamNoteFired(slot.mBitType, slot.mEnterTimer);
    }
}

void PatternScheduler::FirePointRecord(const BitQueueSlot& slot) {
    if (Bit* bit = mPools.FreeBit()) {
        // For a point note `mOrientation` is the number of inputs it needs, as dealt by
        // `ConfigPatternForPoint`.
        bit->EnableForPoint(CourseOf(slot), slot.mOrientation);
        mTutorial.OnPointNoteFired(slot.mEnterTimer, mConstants.FrameStep);
    }
}

void PatternScheduler::UpdateClock() {
    mQueue.RunClock(mConstants.FrameStep);
    if (mConstants.LevelState == LevelStateHealth) {
        mRing.UpdateTimer(1.0, PatternStateFanfare);
    } else {
        // The ring shows the share of time left: 3 seconds of 12 give 0.25.
        mRing.UpdateTimer(mQueue.TimeLeft() / mQueue.Duration(), PatternStateStandard);
    }

    if (mQueue.TimeLeft() > 0.0) {
        return;
    }
    // The clock stays below zero through the pause, so each pass comes here until a new pattern
    // sets it. The state tells the single judging pass from the pause that follows.
    if (mPatternState == PatternStateStandard) {
        JudgePattern();
    } else {
        UpdatePause();
    }
}

void PatternScheduler::CheckPatternLeftoversForPerfect() {
    if (mPools.HasLeftovers()) {
        Spoil();
    }
}

// Leftovers are checked first, as they can still spoil the pattern. Waiting records are dropped
// because the update goes on counting slots down during the pause and would fire them.
void PatternScheduler::JudgePattern() {
    CheckPatternLeftoversForPerfect();
    mQueue.ResetQueue();
    mFanfareTimer = kPauseTime;
    ++mNumPatternsAttempted;

    if (!mPatternFlawless) {
        mPatternState = PatternStateFail;
        mScore.ClearMultiplier();
        if (mHadMultiplier) {
            mScreens.ShowLostMultiplier(kPauseTime);
        }
        return;
    }
    // Bad notes go before the fanfare is started on the notes that remain.
    if (IsBeamType(mMode.Type())) {
        mPools.ClearBadBits();
    }
    mAudio.PlaySound("Zelkan/SFX/PatternComplete");
    mScore.IncMultiplier();
    mPools.EnableBitFanfare();
    mPatternState = PatternStateFanfare;
    mScreens.ShowPatternPerfect(kPauseTime);
    ++mNumPatternsPerfect;
}

// Starts on the pass after the verdict and paints the ring full in the verdict's state. With a
// frame step of 0.125 the 0.5 seconds take four passes. Frozen notes are kept until the end, so
// they can be seen throughout the pause.
void PatternScheduler::UpdatePause() {
    mRing.UpdateTimer(1.0, mPatternState);
    mFanfareTimer -= mConstants.FrameStep;
    if (mFanfareTimer <= 0.0) {
        mPools.ClearFrozenBits();
        SetNewBitPattern();
        mPatternState = PatternStateStandard;
    }
}

// Spares the player a wait once no live target is left. What can advance moves by the same amount,
// which keeps the spacing: targets due in 3 and 5 seconds are both advanced by 3. The pattern's
// clock is not moved along with them.
void PatternScheduler::CheckForQueueAdvancement() {
    if (mPools.HasLiveTargets()) {
        return;
    }
    const std::optional<double> advance = TimeToNextTarget();
    if (!advance) {
        // No target is to come, so a flawless pattern ends now; this is also how one made long
        // finishes in good time. A spoiled one has to run out its clock.
        if (mPatternFlawless) {
            mQueue.ClearBitTimer();
        }
        return;
    }
    for (BitQueueSlot& slot : mQueue.Slots()) {
        if (slot.CanAdvanceQueue()) {
            slot.Advance(*advance);
        }
    }
    for (Bit& bit : mPools.Bits()) {
        if (bit.CanAdvanceQueue()) {
            bit.Advance(*advance);
        }
    }
}

// A waiting record needs its delay and then its entering time, while a note on the screen needs
// just what is left of its entering. A record at 1.5 + 1 = 2.5 and a note at 0.4 give 0.4. An
// empty result means that no target is coming, which differs from 0, a target due at once.
std::optional<double> PatternScheduler::TimeToNextTarget() const {
    std::optional<double> soonest;
    for (const BitQueueSlot& slot : mQueue.Slots()) {
        if (slot.CanAdvanceQueue()) {
            soonest = std::min(soonest.value_or(kMaxAdvance), slot.mBitDelay + slot.mEnterTimer);
        }
    }
    for (const Bit& bit : mPools.Bits()) {
        if (bit.CanAdvanceQueue()) {
            soonest = std::min(soonest.value_or(kMaxAdvance), bit.EnterTimer());
        }
    }
    return soonest;
}

}  // namespace lumenfold
