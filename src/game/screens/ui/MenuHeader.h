#pragma once

#include <string_view>

#include "game/music/AudioManager.h"
#include "game/screens/common/Lettering.h"

namespace lumenfold {

/// The name of the menu's page, which fades as an item is held, and the sound that rises meanwhile.
class MenuHeader {
public:
    MenuHeader(const Lettering& lettering, AudioManager& audio)
        : mLettering(lettering), mAudio(audio) {}

    // See `UI`.
    void InitMenu();
    void UpdateMenu(double remaining);
    void ExitMenu();
    void CreateMenuText(std::string_view text);
    void DestroyMenuText() { mMenuTextProps.Clear(); }

    /// Sizes and places the header.
    void PositionMenuText();
    /// An alpha of 0 hides it.
    void SetMenuColor(double alpha);

private:
    Lettering mLettering;
    AudioManager& mAudio;
    BlockWord mMenuTextProps;
    /// The seconds in the menu, held at 1.
    double mMenuTimer = 0.0;
    SoundHandle mMenuSelectionSound;
};

}  // namespace lumenfold
