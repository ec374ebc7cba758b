/*
 * Counts the seconds of a pause and derives the music from them: silence at first, then a cue that
 * swells to full volume. Touching the controls brings the fading word back, and the result of each
 * pass tells the caller how the player wants to leave. `ShowPauseScreen` restarts the count, and
 * `HidePauseScreen` takes down both text and music.
 */
#include "game/screens/pause/PauseScreen.h"

#include <algorithm>

#include "game/Constants.h"
#include "game/scene/TextManager.h"
#include "game/screens/common/LetterSizes.h"
#include "game/screens/common/Sticks.h"

namespace lumenfold {
namespace {

/// In seconds of the pause. A short one stays silent.
constexpr double kPauseMusicBeginTime = 3.0;
constexpr double kPauseMusicFullVolumeTime = 8.0;

constexpr std::string_view kWord = "paused";
constexpr double kWordFadeIn = 2.5;
constexpr double kWordFadeOut = 15.0;
constexpr double kWordLifetime = 30.0;

}  // namespace

void PauseScreen::Init() {
    mPauseTimer = 0.0;
    mPauseMusicCue.reset();
}

void PauseScreen::ShowPauseScreen() {
    mPauseTimer = 0.0;
    ShowPauseText();
    CleanUpMusicCue();
}

void PauseScreen::HidePauseScreen() {
    mText.ClearAll();
    CleanUpMusicCue();
}

PauseScreenReturn PauseScreen::UpdatePauseScreen(GameInputs inputs, GameButtons buttons,
                                                 bool isBeamHidden) {
    mPauseTimer += mConstants.FrameStep;
    UpdateMusic();

    // Without the beam the inputs count as touched on every pass.
    if (!isBeamHidden && CheckForInput(inputs)) {
        ShowPauseText();
    }

    // A is looked at first, so quitting wins when both buttons are released on the same pass.
    if (buttons[kButtonA].IsReleased()) {
        return mPauseScreenReturnQuit;
    }
    return buttons[kButtonU].IsReleased() ? mPauseScreenReturnNext : mPauseScreenReturnNone;
}

void PauseScreen::UpdateSize() {
    // The letter size depends on the drawing area, so the word is laid out anew, but only in a
    // pause, or it would appear over the game.
    if (mConstants.mPaused) {
        ShowPauseText();
    }
}

void PauseScreen::ShowPauseText() {
    const double size = LargeLetterSize(mConstants);
    mText.ClearAll();
    mText.SetTextAttributes(size, mConstants.Color2);
    mText.SetFadeAttributes(kWordFadeIn, kWordFadeOut);
    mText.AddLine(kWord, CenteredX(kWord, size), -0.5 * size, kWordLifetime);
}

void PauseScreen::CleanUpMusicCue() {
    mAudio.StopSound(mPauseMusicCue, /*hardStop=*/true);
    // An empty handle is what lets `UpdateMusic` start the cue again in the next long pause.
    mPauseMusicCue.reset();
}

void PauseScreen::UpdateMusic() {
    if (mPauseTimer > kPauseMusicBeginTime && !mPauseMusicCue) {
        mPauseMusicCue = mAudio.PlaySound("Zelkan/Music/PauseLoop");
    }
    if (mPauseMusicCue) {
        // Rises in a straight line from 3 to 8 seconds: at 5.5 it is 2.5 / 5, half volume. Later
        // values are capped at 1.
        const double rise = (mPauseTimer - kPauseMusicBeginTime) /
                            (kPauseMusicFullVolumeTime - kPauseMusicBeginTime);
        mPauseMusicCue->setVolume(std::min(rise, 1.0));
    }
}

}  // namespace lumenfold
