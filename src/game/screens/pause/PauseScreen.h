#pragma once

#include "game/ScreenKinds.h"
#include "game/music/AudioManager.h"
#include "game/play/GameButton.h"
#include "game/play/GameInput.h"

namespace lumenfold {

class TextManager;

/// The word "paused", the quiet music of a longer pause, and the two ways out of it. The hints that
/// name their buttons belong to the `HUD`.
class PauseScreen {
public:
    PauseScreen(const Constants& constants, AudioManager& audio, TextManager& text)
        : mConstants(constants), mAudio(audio), mText(text) {}

    void Init();
    /// Both remove every other text line and stop the pause music.
    void ShowPauseScreen();
    void HidePauseScreen();
    /// One paused pass. Releasing A quits and releasing U asks for the next level.
    PauseScreenReturn UpdatePauseScreen(GameInputs inputs, GameButtons buttons, bool isBeamHidden);
    void UpdateSize();

private:
    void ShowPauseText();
    void CleanUpMusicCue();
    void UpdateMusic();

    const Constants& mConstants;
    AudioManager& mAudio;
    TextManager& mText;
    double mPauseTimer = 0.0;
    SoundHandle mPauseMusicCue;
};

}  // namespace lumenfold
