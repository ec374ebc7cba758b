#pragma once

#include <optional>

#include "base/Vec2.h"
#include "game/ScreenKinds.h"
#include "game/flow/Modules.h"

namespace lumenfold {

struct HeldMenuItem;

/// The label that grows out of the menu item under the beam and shrinks back when it is left.
class MenuLabel {
public:
    explicit MenuLabel(const Modules& modules) : mGame(modules) {}

    /// Once a pass, after the beam has been tested against the items.
    void Update(MenuDepth page);
    /// Takes the label and every text line away at once.
    void Clear();

private:
    void FadeOut();
    void ChangeTo(const std::optional<HeldMenuItem>& held, MenuDepth page);
    void Continue();
    void DrawBox();

    const Modules& mGame;

    MenuDrawState mMenuDrawState = mMenuDrawStateNone;
    /// The item held at the last look; absent when there was none.
    std::optional<MenuSelection> mMenuDrawType = mMenuSelectionNone;
    double mMenuDrawTimer = 0.0;
    /// Where the leader line starts.
    Vec2 mMenuSource;
    /// The HUD's box that holds the label.
    std::optional<int> mMenuHUDIndex;
};

}  // namespace lumenfold
