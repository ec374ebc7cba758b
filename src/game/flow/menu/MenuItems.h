/*
 * Holds the items of both menu pages in one table, where MenuLabel finds the text, place and
 * colour for the item under the beam.
 */
#pragma once

#include <array>
#include <string_view>

#include "game/ScreenKinds.h"

namespace lumenfold {

/// An item of the menu, and its label.
struct MenuItem {
    MenuDepth page;
    MenuSelection selection;
    std::string_view text;
    HUDPosition position;
    /// Written in `SpecialColor` rather than `Color1`.
    bool isSpecial = false;
};

// Page and selection together are the key. MenuLabel does not stop at the first match, so of two
// entries with the same pair the later would win, and a pair without an entry opens no label.
inline constexpr std::array kMenuItems{
    MenuItem{mMenuDepthMenu, mMenuSelectionPlay, "play", mHUDPositionPlay},
    MenuItem{mMenuDepthMenu, mMenuSelectionFreePlay, "full.mix", mHUDPositionFullMix, true},
    MenuItem{mMenuDepthMenu, mMenuSelectionLeaders, "leaders", mHUDPositionLeaders, true},
    MenuItem{mMenuDepthMenu, mMenuSelectionOptions, "options", mHUDPositionOptions, true},
    MenuItem{mMenuDepthOptions, mMenuSelectionHowToPlay, "how.to.play", mHUDPositionHowToPlay},
    MenuItem{mMenuDepthOptions, mMenuSelectionCredits, "credits", mHUDPositionCredits},
    MenuItem{mMenuDepthOptions, mMenuSelectionMenu, "back", mHUDPositionBack},
};

}  // namespace lumenfold
