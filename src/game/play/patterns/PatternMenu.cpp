/*
 * Runs the pages of the menu on the same queue and pools that the game plays with. `InitForMenu`
 * queues a page's items as hold notes, `UpdateMenu` brings them up as their delays run out and
 * acts on one that has turned to `BitTypeFreeze`, and `CheckMenuSelection` reports the item being
 * held. A note's id is its item number, so the pool and the queue have to be empty before a page
 * is loaded. Choices take effect through the desired game state and the returned page.
 */
#include "game/play/patterns/PatternMenu.h"

#include <algorithm>
#include <array>

#include "game/Constants.h"
#include "game/music/AudioManager.h"
#include "game/play/Bursts.h"
#include "game/play/notes/NotePools.h"
#include "game/play/patterns/PatternQueue.h"

namespace lumenfold {
namespace {

constexpr double kItemLifetime = 999999.0;
constexpr double kItemEnterTime = 1.0;
constexpr double kItemHoldTime = 4.0 * Constants::BeatDuration;
/// A locked item keeps its note, and with it the others their numbers, but far out of reach.
constexpr double kLockedItemDrop = 10.0;

/// Where the items lie that a damaged file does not bring: without them no game could be started.
constexpr std::array kSparePlaces{Vec2{0.16, -0.23}, Vec2{-0.16, 0.23}, Vec2{0.16, 0.23},
                                  Vec2{-0.16, -0.23}};
/// Items are numbered as they appear, so the spare ones come after those of the file.
constexpr double kSpareItemDelay = 1.0;

}  // namespace

PatternMenu::PatternMenu(const Dependencies& uses)
    : mConstants(uses.constants),
      mAudio(uses.audio),
      mEffects(uses.effects),
      mPools(uses.pools),
      mQueue(uses.queue) {}

// Loading writes from the first slot on and clears nothing, so a record left from the page before
// could pass for an item of this one.
void PatternMenu::InitForMenu(MenuDepth depth, const GameSpeed& speed) {
    const bool isMainMenu = depth == mMenuDepthMenu;
    if (mQueue.LoadPattern(isMainMenu ? "menu" : "menu2", speed)) {
        mQueue.MakePatternLong();
    }

    // Items count from 1, so the number of a page's last item is also how many items it has.
    const int numItems = static_cast<int>(isMainMenu ? mMenuSelectionOptions : mMenuSelectionMenu);
    for (int i = 0; i < numItems; ++i) {
        // Slots filled from the file are kept. If it brought two items of four, slots 2 and 3 get
        // the spare places with the same indices and become items 3 and 4.
        if (BitQueueSlot& slot = mQueue.Slots()[i]; !slot.mEnabled) {
            slot.Set(BitTypeHold, kSpareItemDelay, kSparePlaces.at(i), kItemLifetime,
                     kItemEnterTime);
        }
    }
}

// The pass ends at the first frozen note: the notes after it are not updated and no waiting item
// is counted down. Otherwise the page stays as it is.
MenuDepth PatternMenu::UpdateMenu(MenuDepth depth) {
    for (Bit& bit : mPools.Bits()) {
        if (!bit.IsEnabled()) {
            continue;
        }
        bit.UpdateMenu(bit.Id(), depth);
        if (bit.Type() == BitTypeFreeze) {
            const auto item = static_cast<MenuSelection>(bit.Id());
            return depth == mMenuDepthMenu ? ChooseOnMainMenu(item) : ChooseOnOptions(item);
        }
        // Gives back the frame's worth of lifetime, so that an item does not run out while the
        // player makes up their mind.
        bit.ExtendLifetime(mConstants.FrameStep);
    }

    const bool locksItems = depth == mMenuDepthMenu && mConstants.FirstTimePlay;
    int number = 0;
    for (BitQueueSlot& slot : mQueue.Slots()) {
        // The number goes up for empty slots too, so it is the slot's place plus one whichever
        // items have already appeared.
        const auto item = static_cast<MenuSelection>(++number);
        if (slot.CountDown(mConstants.FrameStep)) {
            ShowItem(slot, locksItems &&
                               (item == mMenuSelectionFreePlay || item == mMenuSelectionLeaders));
        }
    }
    return depth;
}

// Start and destination are the same place, so an item stands still. A locked one is moved, not
// left out, because it must still take up a note. With no free note nothing is shown.
void PatternMenu::ShowItem(const BitQueueSlot& slot, bool isLocked) {
    Vec2 place = slot.mStart;
    if (isLocked) {
        place.y += kLockedItemDrop * mConstants.ValidDrawHeight;
    }
    if (Bit* bit = mPools.FreeBit()) {
        bit->EnableForMenu(slot.mBitType, place, place, kItemLifetime, kItemEnterTime);
        bit->SetHoldDuration(kItemHoldTime);
    }
}

// Either way of starting passes its own full mix setting, so a choice made for an earlier game
// does not carry over. The game state is merely requested here, and the page stays the main menu
// unless the options were chosen.
MenuDepth PatternMenu::ChooseOnMainMenu(MenuSelection item) {
    if (item == mMenuSelectionPlay || item == mMenuSelectionFreePlay) {
        mAudio.SetFullMixMode(item == mMenuSelectionFreePlay);
        mConstants.DesiredGameState = GameStateInGame;
    } else if (item == mMenuSelectionLeaders) {
        mConstants.DesiredGameState = GameStateLeaderboardShowcase;
    }
    return item == mMenuSelectionOptions ? mMenuDepthOptions : mMenuDepthMenu;
}

MenuDepth PatternMenu::ChooseOnOptions(MenuSelection item) {
    if (item == mMenuSelectionHowToPlay) {
        mConstants.DesiredGameState = GameStateHowToPlay;
    } else if (item == mMenuSelectionCredits) {
        mConstants.DesiredGameState = GameStateCredits;
    }
    return item == mMenuSelectionMenu ? mMenuDepthMenu : mMenuDepthOptions;
}

// The first in pool order wins. Setting a note's hold duration anew, even to the same value, is
// what restarts its hold.
std::optional<HeldMenuItem> PatternMenu::CheckMenuSelection() {
    std::optional<HeldMenuItem> first;
    for (Bit& bit : mPools.Bits()) {
        if (!bit.IsEnabled() || !bit.IsHeld()) {
            continue;
        }
        if (first) {
            bit.SetHoldDuration(bit.HoldDuration());
        } else {
            first = {.item = static_cast<MenuSelection>(bit.Id()), .position = bit.StartPos()};
        }
    }
    return first;
}

// Searches in the same order as `CheckMenuSelection`, so both speak of the same item.
double PatternMenu::GetMenuSelectionPercentComplete() const {
    for (const Bit& bit : mPools.Bits()) {
        if (bit.IsEnabled() && bit.IsHeld()) {
            // The last step of a hold overshoots.
            return std::min(bit.HoldProgress(), 1.0);
        }
    }
    return 0.0;
}

// Reads the places from the notes, so it has to run before they are cleared. The notes themselves
// stay enabled.
void PatternMenu::MenuTransition() {
    for (const Bit& bit : mPools.Bits()) {
        if (bit.IsEnabled()) {
            SpawnBurst(mEffects, Bursts::kChargeCreation, {bit.StartPos(), 0.0});
        }
    }
}

}  // namespace lumenfold
