/*
 * Runs two touch targets and a cycle of label states: none, in, show, out. `Update` hands the
 * targets their size, counts the wait down and gives `UpdateLabels` a single yes or no, from which
 * the next label state follows. `mHUDTimer` moves only in the in and out states. Entries of
 * `mTargets` and `mHUDIDs` belong together by index, the right side first.
 */
#include "game/screens/tutorial/InputTutorial.h"

#include <algorithm>

#include "game/play/charges/ChargeManager.h"
#include "game/scene/TextManager.h"
#include "game/screens/hud/HUD.h"

namespace lumenfold {
namespace {

/// A charge that has more than this share of its activation ahead counts as left alone.
constexpr double kIdleShare = 0.75;
/// What the labels' draw ratio gains or loses each second.
constexpr double kHUDSpeed = 4.0;
/// The labels' texts stay until they are cleared.
constexpr double kLabelLifetime = 999999.0;

}  // namespace

// The targets are built from `mUses`, so `mUses` must stay declared before `mTargets`.
InputTutorial::InputTutorial(const Dependencies& uses)
    : mUses(uses),
      mTargets{TouchTarget(mUses.constants, mUses.audio, TouchTarget::Side::Right),
               TouchTarget(mUses.constants, mUses.audio, TouchTarget::Side::Left)} {}

void InputTutorial::Init() {
    for (TouchTarget& target : mTargets) {
        target.Init(mUses.stage);
    }
}

void InputTutorial::UpdateSize() {
    for (TouchTarget& target : mTargets) {
        target.UpdateSize();
    }
    ClearHUDText();
}

void InputTutorial::InitForIntro() {
    for (TouchTarget& target : mTargets) {
        target.Enable();
    }
    ClearHUDText();
}

void InputTutorial::Disable() {
    for (TouchTarget& target : mTargets) {
        target.Disable();
    }
    mBeamCompleteAmount = 1.0;
    mHUDIDs = {};
}

void InputTutorial::Update() {
    for (TouchTarget& target : mTargets) {
        target.Update(1.0 - mBeamCompleteAmount);
    }
    // The timer runs on below zero, so the labels stay wanted until `ClearHUDText` refills it or a
    // charge stops being idle.
    mShowHUDTimer -= mUses.constants.FrameStep;
    UpdateLabels(mShowHUDTimer <= 0.0 && AreChargesIdle());
}

double InputTutorial::UpdateChargeNearInputProp(Vec2 charge) {
    // Skipping the left target after a hit on the right loses nothing: the centres are 3.5 ring
    // radii apart and each reaches only 0.3.
    return mTargets[0].NoticeCharge(charge) || mTargets[1].NoticeCharge(charge) ? 1.0 : 0.0;
}

// True as well when there are no charges at all.
bool InputTutorial::AreChargesIdle() const {
    return std::ranges::all_of(mUses.charges.Charges(), [](const Charge& charge) {
        return charge.ChargeDisabledTimer() >= kIdleShare * Charge::ChargeDisabledDuration();
    });
}

void InputTutorial::ShowHUDText() {
    mUses.hud.ClearTutorialText();
    mHUDIDs = {mUses.hud.InitTutorialText("touch", mHUDPositionHold1, mUses.constants.Color1),
               mUses.hud.InitTutorialText("touch", mHUDPositionHold2, mUses.constants.Color1)};
}

// `shouldShow` counts only in the none and show states. Labels on their way in finish growing even
// if the player acts meanwhile, and retract from the next update on.
void InputTutorial::UpdateLabels(bool shouldShow) {
    if (mHUDState == mMenuDrawStateNone) {
        if (shouldShow) {
            mHUDState = mMenuDrawStateIn;
            ShowHUDText();
        }
    } else if (mHUDState == mMenuDrawStateShow && !shouldShow) {
        mUses.text.ClearAll();
        mHUDState = mMenuDrawStateOut;
    } else {
        AdvanceLabels();
        for (std::size_t index = 0; index < mTargets.size(); ++index) {
            mUses.hud.UpdateTutorialDrawRatio(mHUDIDs[index], mHUDTimer, mTargets[index].Center());
        }
    }
}

void InputTutorial::AdvanceLabels() {
    const double step = kHUDSpeed * mUses.constants.FrameStep;
    if (mHUDState == mMenuDrawStateIn) {
        mHUDTimer = std::min(mHUDTimer + step, 1.0);
        // The exact comparison works because `std::min` returns the literal 1.0 once the sum
        // reaches it. At 4 a second, that takes a quarter of a second.
        if (mHUDTimer == 1.0) {
            mHUDState = mMenuDrawStateShow;
            for (const LabelId label : mHUDIDs) {
                mUses.hud.ShowTutorialText(label, kLabelLifetime);
            }
        }
    } else if (mHUDState == mMenuDrawStateOut) {
        mHUDTimer = std::max(mHUDTimer - step, 0.0);
        if (mHUDTimer == 0.0) {
            mHUDState = mMenuDrawStateNone;
            // The wait starts over here, so labels that have gone stay away for at least two more
            // seconds.
            ClearHUDText();
        }
    }
}

}  // namespace lumenfold
