#include "game/screens/ui/Ending.h"

#include "base/Math.h"
#include "game/Constants.h"
#include "game/scene/ColorManager.h"
#include "game/scene/TextManager.h"
#include "game/screens/ui/TitleLetters.h"

namespace lumenfold {
namespace {

// In seconds.
constexpr double kIntensityDuration = 4.0;
constexpr double kCompleteTitleFadeInMark = 6.0;
constexpr double kCompleteTitleFadeDuration = 4.0;
/// The lines have calmed down when the title stands.
constexpr double kCalmDuration = kCompleteTitleFadeInMark + kCompleteTitleFadeDuration;
constexpr double kCompleteDuration = 15.0;

}  // namespace

double Ending::Update() {
    if (mCompleteTimer == 0.0) {
        // Text lines don't age in this state: the last message would stand over the whole ending.
        mUses.text.ClearAll();
    }
    mCompleteTimer += mUses.constants.FrameStep;

    if (mCompleteTimer >= kCompleteTitleFadeInMark) {
        const double fade =
            (mCompleteTimer - kCompleteTitleFadeInMark) / kCompleteTitleFadeDuration;
        mUses.title.Show(0.0, Math::pinPct(fade));
    }
    mUses.colors.SetLineModeComplete(Math::pinPct(mCompleteTimer / kCalmDuration));

    if (mCompleteTimer > kCompleteDuration) {
        mUses.constants.DesiredGameState = GameStatePost;
        mUses.title.SetVisible(false);
        if (mUses.onFinished) {
            mUses.onFinished();
        }
    }
    return Math::pinPct(1.0 - mCompleteTimer / kIntensityDuration);
}

}  // namespace lumenfold
