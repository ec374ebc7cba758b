/*
 * Runs the menu and its change between pages. Each pass updates the charges, lets the patterns
 * pick a page, tests the beam and then updates the label from the result. A page change waits
 * until the end of the pass, so everything before it works on one and the same page. Enter builds
 * the page and Leave takes patterns, label and texts away again.
 */
#include "game/flow/menu/MenuFlow.h"

#include <utility>

#include "game/Constants.h"
#include "game/looks/PostManager.h"
#include "game/music/AudioManager.h"
#include "game/play/InputVisuals.h"
#include "game/play/charges/ChargeManager.h"
#include "game/play/patterns/PatternManager.h"
#include "game/scene/ColorManager.h"
#include "game/scene/TextManager.h"
#include "game/screens/ui/UI.h"

namespace lumenfold {
namespace {

std::string_view HeaderOf(MenuDepth page) {
    return page == mMenuDepthMenu ? "menu" : "options";
}

}  // namespace

void MenuFlow::Enter() {
    mMenuDepth = mMenuDepthMenu;
    mGame.patterns.InitForMenu(mMenuDepth);
    mGame.charges.SetDisabledDurationForGame();
    mGame.ui.InitMenu();
    mGame.ui.CreateMenuText(HeaderOf(mMenuDepth));
    if (mGame.constants.GameState != GameStateIntro) {
        mGame.looks.SetStateIntro();
    }
}

void MenuFlow::UpdateGameStateMenu(GameInputs inputs) {
    mGame.charges.UpdateMenu(inputs);
    const MenuDepth chosenPage = mGame.patterns.UpdateMenu(mMenuDepth);
    // The exchange empties the override, so it counts for one pass only. It wins over the
    // patterns' choice: with the main page requested and options chosen, the main page comes.
    const MenuDepth page = std::exchange(mOverrideMenuDepth, std::nullopt).value_or(chosenPage);
    mGame.patterns.CheckCollision(inputs);
    mLabel.Update(mMenuDepth);
    mGame.ui.UpdateMenu(1.0 - mGame.patterns.GetMenuSelectionPercentComplete());
    mGame.colors.Update();
    mGame.inputVisuals.UpdateIntro(inputs);
    mGame.text.Update();
    if (page != mMenuDepth) {
        ChangePage(page);
    }
}

void MenuFlow::Leave() {
    mGame.patterns.Reset();
    mLabel.Clear();
    mGame.ui.ExitMenu();
    mGame.ui.DestroyMenuText();
    // Going into a game makes no sound here; leaving for another state does.
    if (mGame.constants.DesiredGameState != GameStateInGame) {
        mGame.audio.PlaySound("Zelkan/SFX/MenuSelect");
    }
    DestroyGameCenterProp();
}

void MenuFlow::HandleEsc() {
    if (mMenuDepth == mMenuDepthMenu) {
        mGame.charges.SetChargesAtExitPosition();
    } else {
        // Only noted here and carried out by the next update, so the page cannot change halfway
        // through a pass.
        mOverrideMenuDepth = mMenuDepthMenu;
    }
}

void MenuFlow::ChangePage(MenuDepth page) {
    mMenuDepth = page;
    mGame.ui.CreateMenuText(HeaderOf(page));
    mGame.patterns.MenuTransition();
    // The old page's patterns go before the new page's are set up; the other way round, the reset
    // would hit the new ones.
    mGame.patterns.Reset();
    mGame.patterns.InitForMenu(page);
    mLabel.Clear();
    mGame.audio.PlaySound("Zelkan/SFX/HoldandPlayMeet");
}

}  // namespace lumenfold
