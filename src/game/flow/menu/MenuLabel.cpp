/*
 * Grows, shows and shrinks the label of the held menu item. Update compares the item held now with
 * that of the last pass: a change goes to ChangeTo, no change to Continue. One timer between 0 and
 * kMenuDrawDuration gives the box its size in both directions, so a reversal starts from the size
 * reached. The text follows only when the box is fully open.
 */
#include "game/flow/menu/MenuLabel.h"

#include <algorithm>

#include "game/Constants.h"
#include "game/flow/menu/MenuItems.h"
#include "game/play/patterns/PatternManager.h"
#include "game/scene/TextManager.h"
#include "game/screens/hud/HUD.h"

namespace lumenfold {
namespace {

// In seconds; the timer's upper limit and the divisor of the box's ratio, so it must not be zero.
constexpr double kMenuDrawDuration = 0.125;
/// The text stays until the label is cleared.
constexpr double kTextLifetime = 999.0;

}  // namespace

void MenuLabel::Update(MenuDepth page) {
    // While the box shrinks the held item is not looked at, so a newly held one waits for the end
    // of the fade, at most this duration and a pass.
    if (mMenuDrawState == mMenuDrawStateOut) {
        FadeOut();
        return;
    }
    const std::optional<HeldMenuItem> held = mGame.patterns.CheckMenuSelection();
    const auto selection = held ? std::optional(held->item) : std::nullopt;
    // An absent value differs from the initial mMenuSelectionNone, so a first pass with nothing
    // held goes through ChangeTo and starts a fade at timer zero.
    if (selection == mMenuDrawType) {
        Continue();
    } else {
        ChangeTo(held, page);
        mMenuDrawType = selection;
    }
}

// The remembered item is kept, so one that is still held counts as unchanged and opens no new
// label.
void MenuLabel::Clear() {
    mGame.text.ClearAll();
    mGame.hud.ClearTutorialText();
    mMenuDrawState = mMenuDrawStateNone;
    mMenuDrawTimer = 0.0;
}

void MenuLabel::FadeOut() {
    mMenuDrawTimer = std::max(mMenuDrawTimer - mGame.constants.FrameStep, 0.0);
    DrawBox();
    if (mMenuDrawTimer <= 0.0) {
        mMenuDrawState = mMenuDrawStateNone;
    }
}

void MenuLabel::ChangeTo(const std::optional<HeldMenuItem>& held, MenuDepth page) {
    mGame.text.ClearAll();
    if (!held) {
        // Only the text goes at once; the timer keeps its value, and the box shrinks from there.
        mMenuDrawState = mMenuDrawStateOut;
        return;
    }
    // The timer runs on, so a label that takes over from another starts at that one's size.
    mMenuDrawState = mMenuDrawStateIn;
    mMenuSource = held->position;
    DrawBox();
    for (const MenuItem& item : kMenuItems) {
        if (item.page == page && item.selection == held->item) {
            const Color& color =
                item.isSpecial ? mGame.constants.SpecialColor : mGame.constants.Color1;
            mGame.hud.ClearTutorialText();
            mMenuHUDIndex = mGame.hud.InitTutorialText(item.text, item.position, color);
        }
    }
}

void MenuLabel::Continue() {
    if (mMenuDrawState == mMenuDrawStateNone) {
        mGame.hud.ClearTutorialText();
        return;
    }
    // Capped so that the ratio ends at 1: from 0.1 a step of 0.05 would give 0.15, and 0.125 is
    // kept.
    mMenuDrawTimer = std::min(mMenuDrawTimer + mGame.constants.FrameStep, kMenuDrawDuration);
    DrawBox();
    // Moving on to the show state makes this happen once per label.
    if (mMenuDrawState == mMenuDrawStateIn && mMenuDrawTimer >= kMenuDrawDuration) {
        mMenuDrawState = mMenuDrawStateShow;
        mGame.hud.ShowTutorialText(mMenuHUDIndex, kTextLifetime);
    }
}

void MenuLabel::DrawBox() {
    mGame.hud.UpdateTutorialDrawRatio(mMenuHUDIndex, mMenuDrawTimer / kMenuDrawDuration,
                                      mMenuSource);
}

}  // namespace lumenfold
