#pragma once

#include <optional>

#include "base/Vec2.h"
#include "game/ScreenKinds.h"

namespace lumenfold {

class AudioManager;
struct BitQueueSlot;
struct Constants;
struct GameSpeed;
class NotePools;
class PatternQueue;
class ZelEffects;

/// The menu item on which the beam rests.
struct HeldMenuItem {
    MenuSelection item = mMenuSelectionNone;
    /// Of its note, in world units.
    Vec2 position;
};

/// The menu, whose items are hold notes: keeping the beam on one for four beats chooses it. A page
/// is loaded into an empty pool, so record k of its file becomes note k and item k.
class PatternMenu {
public:
    struct Dependencies {
        Constants& constants;
        AudioManager& audio;
        ZelEffects& effects;
        NotePools& pools;
        PatternQueue& queue;
    };

    explicit PatternMenu(const Dependencies& uses);

    // See `PatternManager`.
    void InitForMenu(MenuDepth depth, const GameSpeed& speed);
    MenuDepth UpdateMenu(MenuDepth depth);
    std::optional<HeldMenuItem> CheckMenuSelection();
    double GetMenuSelectionPercentComplete() const;
    void MenuTransition();

private:
    /// Each carries out an item of its page and returns the page to show next.
    MenuDepth ChooseOnMainMenu(MenuSelection item);
    MenuDepth ChooseOnOptions(MenuSelection item);
    void ShowItem(const BitQueueSlot& slot, bool isLocked);

    Constants& mConstants;
    AudioManager& mAudio;
    ZelEffects& mEffects;
    NotePools& mPools;
    PatternQueue& mQueue;
};

}  // namespace lumenfold
