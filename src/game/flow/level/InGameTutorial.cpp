/*
 * Plays a tutorial in three timed phases: label and camera move in, stay, and move back out.
 * InitInGameTutorial starts the first phase, and each pass counts the shared timer down before
 * handing over to the method of the current phase. The exit phase ends in Reset, which makes
 * IsRunning false and so gives the passes back to play. The charges are updated throughout,
 * because the throw tutorial waits for a throw instead of for its timer.
 */
#include "game/flow/level/InGameTutorial.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "game/Constants.h"
#include "game/flow/camera/CameraRig.h"
#include "game/play/charges/ChargeManager.h"
#include "game/play/patterns/PatternManager.h"
#include "game/play/score/Score.h"
#include "game/scene/TextManager.h"
#include "game/screens/hud/HUD.h"

namespace lumenfold {
namespace {

// Used for opening and for closing, and as the divisor of the ratio, so it must stay above zero.
constexpr double kTutorialStateTransitionDuration = 0.125;
// Also the lifetime of the label's text, except for the throw tutorial.
constexpr double kTutorialStateWaitDuration = 2.5;
/// The flick's label stays until the player has thrown.
constexpr double kUntilCleared = 999999.0;
/// The boxes are cleared before the label is opened, so it gets the first.
constexpr int kLabelBox = 1;

struct Label {
    TutorialType type;
    std::string_view text;
};

// A type with no entry here still runs through its phases, but no label is set up for it.
constexpr std::array kLabels{
    Label{mTutorialTypeBad, "avoid"},
    Label{mTutorialTypePoint, "hover"},
    Label{mTutorialTypeHold, "hold"},
    Label{mTutorialTypeThrow, "flick"},
};

}  // namespace

void InGameTutorial::InitInGameTutorial(TutorialType type) {
    mTutorialType = type;
    EnterPhase(mTutorialStateEnterTutorial, kTutorialStateTransitionDuration);

    mGame.hud.ClearTutorialText();
    if (const auto* label = std::ranges::find(kLabels, type, &Label::type);
        label != kLabels.end()) {
        const Color& color =
            type == mTutorialTypeBad ? Constants::GeneralRed : mGame.constants.Color1;
        mGame.hud.InitTutorialText(label->text, mHUDPositionBit, color);
    }
    // Throwing is unlocked before the wait phase, which for this type ends only once a charge has
    // been thrown.
    if (type == mTutorialTypeThrow) {
        mGame.constants.ThrowUnlocked = true;
    }
    // The score stays hidden until Reset shows it again, so a tutorial must not be ended by any
    // other way.
    mGame.score.SetScoreVisible(false);
}

void InGameTutorial::UpdateGameStateInGameTutorial(GameInputs inputs) {
    // The stop at zero keeps the ratios made from the timer between 0 and 1, even when a frame is
    // longer than the time left.
    mTutorialStateTimer = std::max(mTutorialStateTimer - mGame.constants.FrameStep, 0.0);
    if (mTutorialState == mTutorialStateEnterTutorial) {
        UpdateEnter();
    } else if (mTutorialState == mTutorialStateWaitTutorial) {
        UpdateWait();
    } else {
        UpdateExit();
    }
    // The charges come after the phase, so a throw made here is noticed by UpdateWait on the next
    // pass.
    mGame.charges.Update(inputs, /*canPause=*/false);
}

void InGameTutorial::Reset() {
    // Leave and SkipToNextLevel call this whether or not a tutorial runs. Without the test they
    // would clear the HUD's tutorial text and show the score for no reason.
    if (!IsRunning()) {
        return;
    }
    mGame.score.SetScoreVisible(true);
    mGame.hud.ClearTutorialText();
    mCamera.SetCameraOffsetForTutorial(0.0);
    EnterPhase(mTutorialStateNone, 0.0);
    mTutorialType = mTutorialTypeNone;
}

void InGameTutorial::EnterPhase(TutorialState phase, double seconds) {
    mTutorialState = phase;
    mTutorialStateTimer = seconds;
}

void InGameTutorial::UpdateEnter() {
    // The timer falls while the ratio rises: with 0.1 of the 0.125 seconds left it is 1 - 0.8 =
    // 0.2. The closing phase uses the plain quotient, so the same timer gives 0.8 there.
    Unfold(1.0 - mTutorialStateTimer / kTutorialStateTransitionDuration);
    if (mTutorialStateTimer <= 0.0) {
        EnterPhase(mTutorialStateWaitTutorial, kTutorialStateWaitDuration);
        const bool waitsForThrow = mTutorialType == mTutorialTypeThrow;
        // The text appears only now that the box has reached its full size.
        mGame.hud.ShowTutorialText(kLabelBox,
                                   waitsForThrow ? kUntilCleared : kTutorialStateWaitDuration);
    }
}

void InGameTutorial::UpdateWait() {
    // The ratio no longer changes, but the source is asked for again on each pass, so the label
    // can keep pointing at something that moves.
    mGame.hud.UpdateTutorialDrawRatio(kLabelBox, 1.0, GetInGameTutorialSource());
    if (mTutorialType != mTutorialTypeThrow) {
        if (mTutorialStateTimer <= 0.0) {
            EnterPhase(mTutorialStateExitTutorial, kTutorialStateTransitionDuration);
        }
    } else if (mGame.charges.AreAnyChargesThrown()) {
        // The throw label's text was shown with kUntilCleared and would not run out in time, so it
        // is removed here.
        mGame.text.ClearAll();
        EnterPhase(mTutorialStateExitTutorial, kTutorialStateTransitionDuration);
    }
}

void InGameTutorial::UpdateExit() {
    Unfold(mTutorialStateTimer / kTutorialStateTransitionDuration);
    // The ratio 0 has been drawn by now, so label and camera are back at their start before Reset.
    if (mTutorialStateTimer <= 0.0) {
        Reset();
    }
}

void InGameTutorial::Unfold(double ratio) {
    mGame.hud.UpdateTutorialDrawRatio(kLabelBox, ratio, GetInGameTutorialSource());
    mCamera.SetCameraOffsetForTutorial(ratio);
}

Vec2 InGameTutorial::GetInGameTutorialSource() const {
    switch (mTutorialType) {
        case mTutorialTypeBad:
            return mGame.patterns.GetBadTutorialSource();
        case mTutorialTypePoint:
            return mGame.patterns.GetPointTutorialSource();
        case mTutorialTypeHold:
            return mGame.patterns.GetHoldTutorialSource();
        case mTutorialTypeThrow:
            return mGame.charges.GetChargeTutorialSource();
        case mTutorialTypeNone:
            break;
    }
    return {};
}

}  // namespace lumenfold
