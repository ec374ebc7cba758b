/*
 * Puts up a two-line message and takes it down after three seconds. `Show` starts a timer that
 * `Update` counts down, while `mNewAbilityState` alone decides whether the notice is showing, so
 * `Update` does nothing once the state is none.
 */
#include "game/screens/ui/AbilityNotice.h"

#include "game/screens/common/FlyIn.h"
#include "game/screens/common/LetterSizes.h"

namespace lumenfold {
namespace {

// In seconds.
constexpr double kNewAbilityDuration = 3.0;
constexpr double kFadeIn = 0.5;
constexpr double kFadeOut = 0.5;

}  // namespace

void AbilityNotice::Show(UINewAbilityState ability) {
    // Clearing has to come before the new lines are added, or it would remove them too.
    mText.ClearAll();
    mNewAbilityState = ability;
    mNewAbilityTimer = kNewAbilityDuration;

    // The attributes are set before `AddLine`, and the size returned here also centres the lines
    // and lifts "spin" one letter above "ready!".
    const double size = SetAttributesForText(mConstants.Color2, kFadeIn);
    mText.AddLine("spin", CenteredX("spin", size), -size, kNewAbilityDuration);
    mText.AddLine("ready!", CenteredX("ready!", size), 0.0, kNewAbilityDuration);
}

void AbilityNotice::Update() {
    if (!IsShowing()) {
        return;
    }
    mNewAbilityTimer -= mConstants.FrameStep;
    if (mNewAbilityTimer <= 0.0) {
        mText.ClearAll();
        mNewAbilityState = UINewAbilityStateNone;
    }
}

void AbilityNotice::Reset() {
    mNewAbilityState = UINewAbilityStateNone;
    mNewAbilityTimer = 0.0;
}

double AbilityNotice::SetAttributesForText(Color color, double fadeIn) {
    const double size = LargeLetterSize(mConstants);
    mText.SetTextAttributes(size, color);
    mText.SetFadeAttributes(fadeIn, kFadeOut);
    mText.SetZoomAttributes(FlyIn::kAnnouncementZ, FlyIn::kRestZ, FlyIn::kDuration);
    return size;
}

}  // namespace lumenfold
