#pragma once

#include "game/flow/menu/MenuItems.h"
#include "playtest/players/Player.h"

namespace lumenfold::playtest {

/// Holds the beam on one item of the menu. Before the menu it holds the sticks apart, which leads
/// there, and on the other page it holds the item that turns the page.
class MenuChooser final : public Player {
public:
    explicit MenuChooser(const MenuItem& item) : mItem(item) {}

    void act(Session& session) override;

    /// Whether the item's page is showing.
    bool isOnPage(const Session& session) const;

private:
    const MenuItem& mItem;
};

}  // namespace lumenfold::playtest
