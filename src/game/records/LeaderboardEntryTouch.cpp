/*
 * Drives the entry of initials on a scrolling strip. Update follows the state in mForm: the strip
 * scrolls in, is steered by stick and buttons, then slides out. While choosing, mScrollingToExit
 * hands control to an automatic run toward the done glyph; it is set by HandleEsc or by filling
 * the last slot, and cleared on arrival.
 */
#include "game/records/LeaderboardEntryTouch.h"

#include <algorithm>

namespace lumenfold {
namespace {

/// The strip's move in a pass, as a share of the stick's x: pushing right brings later glyphs.
constexpr double mScrollScale = -0.1;
/// World units a pass, whatever the frame step.
constexpr double kAutoScrollStep = InitialsForm::mEntrySpeed * 0.033;

}  // namespace

void LeaderboardEntryTouch::UpdateSize() {
    mStrip.DetermineSize();
    // Only an enabled entry has glyphs to line up; otherwise the new size waits for Enable.
    if (mForm.IsEnabled()) {
        mStrip.PositionCharacters();
        mForm.PositionInitials(mStrip.Rise());
    }
}

void LeaderboardEntryTouch::Enable() {
    mStrip.Create();
    mEntryAmount = mStrip.SlideInDistance();
    mForm.Enable();
    // As far below the centre as the strip is above it.
    mForm.PositionInitials(mStrip.Rise());
    // A run that an earlier entry left unfinished would otherwise carry on in this one.
    mScrollingToExit = false;
}

void LeaderboardEntryTouch::Disable() {
    mStrip.Remove();
    mForm.Disable();
}

void LeaderboardEntryTouch::Update(GameInputs inputs, GameButtons buttons) {
    switch (mForm.State()) {
        case LeaderboardEntryStateEnter:
            return UpdateEnterState();
        case LeaderboardEntryStateSelection:
            return UpdateSelectionState(inputs[0], buttons);
        case LeaderboardEntryStateExit:
            return UpdateExitState();
    }
}

void LeaderboardEntryTouch::HandleEsc() {
    // No glyph is highlighted while the slot lies exactly between two, and the press is then
    // ignored.
    const std::optional<char> glyph = HighlightedLetter();
    if (mForm.State() != LeaderboardEntryStateSelection || !glyph) {
        return;
    }
    if (glyph == kDoneGlyph) {
        mForm.BeginExit();
    } else {
        mScrollingToExit = true;
    }
}

void LeaderboardEntryTouch::UpdateEnterState() {
    mEntryAmount -= mForm.SlideStep();
    mStrip.ScrollChars(-mForm.SlideStep());
    // Strictly below 0: at exactly 0 the first glyph stands at the slot's right border, which does
    // not count as inside.
    if (mEntryAmount < 0.0) {
        mForm.BeginSelection();
    }
    if (mConstants.TouchBotEnabled) {
        mForm.BeginExit();
    }
}

void LeaderboardEntryTouch::UpdateSelectionState(const GameInput& stick, GameButtons buttons) {
    if (mScrollingToExit) {
        mScrollingToExit = !mStrip.ScrollToExit(kAutoScrollStep);
    } else {
        // The stick has priority, so a press cannot take a glyph while the strip is being pushed
        // along.
        if (!stick.IsTouched()) {
            ReadButtons(buttons);
        }
        mStrip.ScrollChars(ReadStick(stick));
    }
    mForm.UpdateColors();
}

double LeaderboardEntryTouch::ReadStick(const GameInput& stick) {
    if (!stick.IsTouched()) {
        mScrollVelocity = 0.0;
    } else if (mWasScrolling) {
        mScrollVelocity = std::min(mScrollVelocity + mConstants.FrameStep, 1.0);
    }
    mWasScrolling = stick.IsTouched();
    return stick.mX * mScrollScale * mScrollVelocity;
}

void LeaderboardEntryTouch::ReadButtons(GameButtons buttons) {
    // O wins when both buttons are down. They share one flag, so after either has acted, both must
    // be up before the next press counts.
    const bool isTaking = buttons[kButtonO].mActive;
    const bool isPressed = isTaking || buttons[kButtonA].mActive;
    if (isPressed && !mEatSelection) {
        SelectLetter(isTaking ? HighlightedLetter() : kDeleteGlyph);
    }
    mEatSelection = isPressed;
}

void LeaderboardEntryTouch::SelectLetter(std::optional<char> glyph) {
    if (glyph) {
        mForm.Choose(*glyph);
        // With the slots full only the done glyph is left to take, so the strip runs there, unless
        // it was the one just taken.
        mScrollingToExit = mForm.IsFull() && glyph != kDoneGlyph;
    }
}

void LeaderboardEntryTouch::UpdateExitState() {
    // The form is asked first, and while it reports true the strip is not moved.
    if (!mForm.UpdateExit() && mStrip.SlideOut(mForm.SlideStep())) {
        mForm.BeginCourtesyWait();
    }
}

}  // namespace lumenfold
