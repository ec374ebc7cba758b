/*
 * Fades a page title and drives a sound from the same `remaining` value. `InitMenu` starts the
 * sound and the fade-in, `UpdateMenu` moves both, and `ExitMenu` hides the title and stops the
 * sound.
 */
#include "game/screens/ui/MenuHeader.h"

#include <algorithm>

#include "game/screens/common/LetterSizes.h"

namespace lumenfold {
namespace {

/// Of the title's letters.
constexpr double kMenuAdditionalScale = 0.65;
/// The upper right corner of the first letter, in drawing heights.
constexpr Vec2 kPlace{0.3, 0.2};

}  // namespace

void MenuHeader::InitMenu() {
    mMenuTimer = 0.0;
    mMenuSelectionSound = mAudio.PlaySound("Zelkan/SFX/HoldandPlay");
}

void MenuHeader::UpdateMenu(double remaining) {
    mMenuTimer = std::min(mMenuTimer + mLettering.constants.FrameStep, 1.0);
    // The fade-in and the hold multiply: half a second in, with half remaining, alpha is 0.25.
    SetMenuColor(mMenuTimer * remaining);
    if (mMenuSelectionSound) {
        mMenuSelectionSound->setParameter("holdandplay", 1.0 - remaining);
    }
}

void MenuHeader::ExitMenu() {
    SetMenuColor(0.0);
    mAudio.StopSound(mMenuSelectionSound, /*hardStop=*/true);
}

void MenuHeader::CreateMenuText(std::string_view text) {
    mLettering.Write(mMenuTextProps, text);
    // New text stays hidden until `SetMenuColor` gets an alpha above 0.
    mMenuTextProps.SetVisible(false);
    PositionMenuText();
}

void MenuHeader::PositionMenuText() {
    const Constants& constants = mLettering.constants;
    const double size = TitleLetterSize(constants) * kMenuAdditionalScale;
    mMenuTextProps.SetSize(size);
    // `kPlace` gives the upper right corner, so one letter size to the left and down leads to the
    // lower left.
    mMenuTextProps.SetPosition(
        {kPlace * constants.ValidDrawHeight + Vec2{-size, size}, kScreenPropZ});
}

void MenuHeader::SetMenuColor(double alpha) {
    mMenuTextProps.SetColor(mLettering.constants.Color2.withAlpha(alpha));
    mMenuTextProps.SetVisible(alpha > 0.0);
}

}  // namespace lumenfold
