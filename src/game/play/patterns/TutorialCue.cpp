/*
 * Times the start of a tutorial. After `Arm` a fired note starts the countdown, while `Schedule`
 * sets it at once; `Update` runs it down and raises a flag, which `TakeDue` lowers as it hands out
 * the type.
 */
#include "game/play/patterns/TutorialCue.h"

namespace lumenfold {
namespace {

// The share of its entering that a note has behind it when play stops to point at it.
constexpr double kBadNoteShare = 0.35;
constexpr double kHoldNoteShare = 0.5;

}  // namespace

void TutorialCue::Arm(TutorialType type) {
    mPrepForTutorial = true;
    mTutorialType = type;
}

void TutorialCue::Schedule(TutorialType type, double seconds) {
    mPrepTutorialTimer = seconds;
    mTutorialType = type;
}

void TutorialCue::OnBeamNoteFired(BitType kind, double enterTime) {
    if (kind == BitTypeBad && mTutorialType == mTutorialTypeBad) {
        StartCountdown(enterTime * kBadNoteShare);
    } else if (kind == BitTypeHold && mTutorialType == mTutorialTypeHold) {
        StartCountdown(enterTime * kHoldNoteShare);
    }
}

void TutorialCue::OnPointNoteFired(double enterTime, double step) {
    // The extra step carries the countdown one update past the entering: 1.0 with steps of 0.25 is
    // due at the fifth update, not the fourth.
    StartCountdown(enterTime + step);
}

void TutorialCue::StartCountdown(double seconds) {
    if (mPrepForTutorial) {
        // Disarmed at the first note that counts, so later ones cannot restart the countdown.
        mPrepForTutorial = false;
        mPrepTutorialTimer = seconds;
    }
}

void TutorialCue::Update(double step) {
    if (mPrepTutorialTimer > 0.0) {
        mPrepTutorialTimer -= step;
        if (mPrepTutorialTimer <= 0.0) {
            mShowTutorial = true;
        }
    }
}

std::optional<TutorialType> TutorialCue::TakeDue() {
    if (!mShowTutorial) {
        return std::nullopt;
    }
    mShowTutorial = false;
    return mTutorialType;
}

void TutorialCue::Reset() {
    mTutorialType = mTutorialTypeNone;
    mPrepForTutorial = false;
    mShowTutorial = false;
}

}  // namespace lumenfold
