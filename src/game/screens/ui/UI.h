#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "game/play/GameButton.h"
#include "game/play/GameInput.h"
#include "game/screens/ui/AbilityNotice.h"
#include "game/screens/ui/Ending.h"
#include "game/screens/ui/FinalScore.h"
#include "game/screens/ui/GameOverReveal.h"
#include "game/screens/ui/MenuHeader.h"
#include "game/screens/ui/PatternClock.h"
#include "game/screens/ui/TitleLetters.h"
#include "game/screens/ui/TitleTiles.h"
#include "game/screens/ui/WhiteFlash.h"

namespace lumenfold {

class GameRing;

/// The large letters and pictures of each game state, from the title to the final score. It owns
/// one object for each of them and is the face that they show the game flow.
class UI {
public:
    struct Dependencies {
        Constants& constants;
        CVCommon::Graphics& graphics;
        AudioManager& audio;
        Stage& stage;
        const ZelFont& font;
        TextManager& text;
        ColorManager& colors;
        const GameRing& ring;
        /// Makes `UpdatePostBonus` of the last level's look the look's update. May be empty.
        std::function<void()> installEndingLookUpdate;
        /// Whether the game service knows the player's alias. Empty where there is no service.
        std::function<bool()> isPlayerSignedIn;
    };

    explicit UI(const Dependencies& uses);

    void Init();
    void UpdateSize();

    // ---- Pre-intro and intro

    /// Hides everything. The title stays hidden for `hideDuration` seconds and is formed after
    /// `totalDuration`.
    void InitPreIntro(double hideDuration, double totalDuration);
    /// Once the title is formed, a stick asks for the intro.
    void UpdatePreIntro(GameInputs inputs);
    bool IsAbleToSkipPreIntro() const { return mTitle.IsFormed(); }
    void InitIntro();
    void UpdateIntro() { mTitle.UpdateBurst(); }
    void SetTitleVisible(bool visible) { mTitle.SetVisible(visible); }

    // ---- The menu

    /// Starts the hold sound, which plays until `ExitMenu`.
    void InitMenu() { mMenu.InitMenu(); }
    /// `remaining` is 1 while no item is held, and 0 when a hold is complete.
    void UpdateMenu(double remaining);
    void ExitMenu() { mMenu.ExitMenu(); }
    /// Replaces the header. The new one is hidden until the next `UpdateMenu`.
    void CreateMenuText(std::string_view text) { mMenu.CreateMenuText(text); }
    void DestroyMenuText() { mMenu.DestroyMenuText(); }

    // ---- Play

    void InitInGame();
    void UpdateInGame();
    void SetClockAlphaDesired(double alpha) { mClock.SetClockAlphaDesired(alpha); }
    void ShowNewAbility(UINewAbilityState ability) { mNotice.Show(ability); }
    bool IsInAbilityTutorial() const { return mNotice.IsShowing(); }
    /// The flash loses `rate` of its alpha each second of the menu or of play.
    void FlashWhite(double rate) { mFlash.Start(rate); }
    /// The clock's bars and the flash.
    void Draw(host::Canvas& canvas) const;

    // ---- The ending, the game-over screen and the initials entry

    /// Returns the level's intensity. The first pass clears the text lines, and the last asks for
    /// the game-over screen.
    double UpdateComplete() { return mEnding.Update(); }
    void InitPost(std::int64_t score);
    /// Once the reveal allows it, a stick, O or A asks for the initials entry or the showcase.
    void UpdatePost(GameInputs inputs, GameButtons buttons);
    /// The same for the back button, which leads to the entry only with a row to put a name to.
    void EscPressedDuringPost();
    void InitLeaderboardEntry();
    void UpdateLeaderboardEntry() { mFinalScore.UpdateGlide(); }

private:
    void LeavePost(bool entersInitials);

    Dependencies mUses;
    FinalScore mFinalScore;
    TitleLetters mTitle;
    MenuHeader mMenu;
    TitleTiles mTiles;
    PatternClock mClock;
    WhiteFlash mFlash;
    AbilityNotice mNotice;
    GameOverReveal mReveal;
    Ending mEnding;
    MiscSheet mSheet;
};

}  // namespace lumenfold
