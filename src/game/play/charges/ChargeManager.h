#pragma once

#include <array>

#include "game/play/GameInput.h"
#include "game/play/charges/BeamSounds.h"
#include "game/play/charges/BeamTip.h"
#include "game/play/charges/Charge.h"

namespace lumenfold {

namespace host {
class Canvas;
}
namespace native {
class CVZel;
}

/// The two charges and the beam between them. In play the beam holds as long as a charge is
/// steered or spinning. Left alone it fades and breaks, which pauses the game, and holding both
/// sticks builds it up again.
class ChargeManager {
public:
    static constexpr std::size_t mNumCharges = 2;

    struct Dependencies {
        Constants& constants;
        const native::CVZel& zel;
        AudioManager& audio;
        Stage& stage;
        ZelEffects& effects;
        PlayAchievements& achievements;
    };

    explicit ChargeManager(const Dependencies& uses);

    /// After the ring's, which sets the radius.
    void Init();
    /// Disables the charges and leaves the beam to be built by the intro.
    void Reset();
    void UpdateSize();

    /// Lights the charges up at the left and the right of the ring.
    void ActivateCharges();
    /// The lower left and the lower right of the ring.
    void SetChargesAtExitPosition();
    /// Rests the beam across the top of the ring, clear of a page's text and of the menu's items.
    void SetChargesAside();
    /// Breaks the beam, to be built again in two seconds.
    void SetDisabledDurationForPause();
    /// Connects the beam, to break after a second and a half without control.
    void SetDisabledDurationForGame();
    /// Connects the beam and ends the sounds and effects of the pause and of a spin.
    void ExitPauseState();
    /// The point mode hides the charges and the beam.
    void SetToAltGameMode(bool on);

    // ---- One pass, by the state of the game

    /// Builds the beam, and asks for the menu when its halves meet.
    void UpdateIntro();
    void UpdateMenu(GameInputs inputs);
    /// Unless `canPause`, the beam holds without control.
    void Update(GameInputs inputs, bool canPause);
    /// Returns how much of the beam is built again, from 0 to 1.
    double UpdatePaused(GameInputs inputs);
    /// Lets the beam fade slowly, and then the charges burst.
    void UpdateComplete(GameInputs inputs);

    // ---- Hits

    /// The beam passes over scratches for half a second, so that a cluster costs health once.
    void MakeInvulnerable() { mBeamInvulnerableTimer = mBeamInvulnerableDuration; }
    bool IsInvulnerable() const { return mBeamInvulnerableTimer > 0.0; }
    void FlashBeam() { mBeamFlashTimer = 1.0; }

    // ---- Read-outs

    /// Whether the beam is connected. In play the game is paused while it is not.
    bool GetBeamState() const { return mBeamEnabled; }
    /// In the point mode, where the sticks move the inputs like cursors.
    bool IsBeamHidden() const { return mBeamHidden; }
    /// The strength of the connected beam: 1 until it begins to fade, 0 as it breaks.
    double GetBeamActiveRatio() const;
    bool AreAnyChargesThrown() const;
    /// The position of the charge farther right; of the second when they are level.
    Vec2 GetChargeTutorialSource() const;
    const std::array<Charge, mNumCharges>& Charges() const { return mCharges; }

    // ---- Drawing, in world coordinates

    /// A place in the order of drawing, at which there is nothing to draw.
    void DrawExtra(host::Canvas& /*canvas*/) const {}
    /// The two halves of the beam, as far as they have grown.
    void DrawBeamDisabled(host::Canvas& canvas) const;
    void DrawBeam(host::Canvas& canvas) const;
    /// The sweep that the last beam test went by.
    void DebugDrawBeam(host::Canvas& canvas) const;

private:
    /// For this many seconds a beam without control keeps its full strength.
    static constexpr double mBeamDisableFadePoint = 0.5;
    static constexpr double mBeamInvulnerableDuration = 0.5;
    /// Of a full flash, each second.
    static constexpr double mBeamFlashDecay = 4.0;

    double ConnectionRatio() const { return mBeamDisableTimer / mBeamDisableDuration; }
    /// The ends of two halves of the beam that would each cover `share` of the way when built.
    std::array<Vec2, mNumCharges> HalfBeamEnds(double share) const;
    void RunBeamTimer(double seconds);

    void UpdateCharges(GameInputs inputs);
    /// Lets a lone input catch whichever of two free charges is nearer to it.
    void UpdateChargePositions(GameInputs inputs);
    void SwapCharges() { mCharges[0].SwapWith(mCharges[1]); }
    double TremoloAmount() const;
    void UpdateHoldToPlay(GameInputs inputs);
    void UpdateBeamEffect();
    void FinishIntro();

    Constants& mConstants;
    const native::CVZel& mZel;
    Stage& mStage;
    ZelEffects& mEffects;

    std::array<Charge, mNumCharges> mCharges;
    std::array<BeamTip, mNumCharges> mTips;
    BeamSounds mSounds;

    bool mBeamEnabled = false;
    bool mBeamHidden = false;
    /// At the duration the beam is whole; at 0 it is broken, or not yet built.
    double mBeamDisableTimer = 1.0;
    double mBeamDisableDuration = 1.0;
    double mBeamInvulnerableTimer = 0.0;
    /// The strength of the tint after a good note, from 0 to 1.
    double mBeamFlashTimer = 0.0;
};

}  // namespace lumenfold
