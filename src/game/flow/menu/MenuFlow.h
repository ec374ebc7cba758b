#pragma once

#include <memory>
#include <optional>

#include "game/flow/Modules.h"
#include "game/flow/menu/MenuLabel.h"
#include "game/play/GameInput.h"
#include "host/render/Prop.h"

namespace lumenfold {

/// The menu: two pages of hold notes, a header and the label of the item under the beam.
class MenuFlow {
public:
    explicit MenuFlow(const Modules& modules) : mGame(modules), mLabel(modules) {}

    void Enter();
    void UpdateGameStateMenu(GameInputs inputs);
    void Leave();

    /// Goes back to the main page with the next pass; on that page it parks the charges.
    void HandleEsc();
    MenuDepth Depth() const { return mMenuDepth; }

private:
    void ChangePage(MenuDepth page);
    void DestroyGameCenterProp() { mGameCenterProp.reset(); }

    const Modules& mGame;
    MenuLabel mLabel;
    MenuDepth mMenuDepth = mMenuDepthMenu;
    std::optional<MenuDepth> mOverrideMenuDepth;
    /// The place for a sign of the game service, which the menu takes away with it.
    std::unique_ptr<host::Prop> mGameCenterProp;
};

}  // namespace lumenfold
