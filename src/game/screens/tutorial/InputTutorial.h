#pragma once

#include <array>

#include "game/screens/hud/LabelBoxes.h"
#include "game/screens/tutorial/TouchTarget.h"

namespace lumenfold {

class ChargeManager;
class HUD;

/// Shows a player with a touch screen where the two charges go: a target on either side of the
/// ring and, for one who hesitates, a label "touch" at each. No game state runs it, since the game
/// is played with sticks.
class InputTutorial {
public:
    struct Dependencies {
        const Constants& constants;
        AudioManager& audio;
        Stage& stage;
        TextManager& text;
        const ChargeManager& charges;
        HUD& hud;
    };

    explicit InputTutorial(const Dependencies& uses);

    void Init();
    /// Labels that are showing retract, and come back at the new size.
    void UpdateSize();
    void InitForIntro();
    /// Hides and silences the targets. The labels' boxes and texts are left to the caller.
    void Disable();
    void Update();

    /// Restarts the wait for the labels; those that are showing retract.
    void ClearHUDText() { mShowHUDTimer = mShowHUDDuration; }
    /// From 0, targets of full size, to 1, where they have shrunk to nothing. It starts at 1.
    void SetBeamCompleteAmount(double amount) { mBeamCompleteAmount = amount; }
    /// Excites the target that `charge` is near. Returns 1 if there is one, else 0.
    double UpdateChargeNearInputProp(Vec2 charge);

private:
    bool AreChargesIdle() const;
    void ShowHUDText();
    void UpdateLabels(bool shouldShow);
    void AdvanceLabels();

    /// The seconds for which the player may hesitate before the labels show.
    static constexpr double mShowHUDDuration = 2.0;

    Dependencies mUses;
    /// The right one and the left one.
    std::array<TouchTarget, 2> mTargets;
    std::array<LabelId, 2> mHUDIDs;
    double mBeamCompleteAmount = 1.0;
    double mShowHUDTimer = mShowHUDDuration;
    /// The draw ratio of the labels.
    double mHUDTimer = 0.0;
    MenuDrawState mHUDState = mMenuDrawStateNone;
};

}  // namespace lumenfold
