#pragma once

#include <array>
#include <cstddef>

#include "game/PlayKinds.h"
#include "game/play/GameInput.h"
#include "game/play/charges/ChargeLook.h"
#include "game/play/charges/TouchHistory.h"

namespace lumenfold {

class PlayAchievements;
class ZelEffects;

/// One end of the beam. It sits on the ring in the direction of its input. Let go in a flick, it
/// is thrown: it spins along the ring, ever slower, and stays where it stops.
class Charge {
public:
    static constexpr std::size_t mNumThrowPositions = 10;
    /// Where a spinning charge was on its last passes, the newest first.
    using Trail = std::array<Vec2, mNumThrowPositions>;

    /// What a charge must know of the beam on each pass.
    struct BeamHints {
        /// Neither charge is disabled.
        bool mAllChargesEnabled = false;
        double mBeamActiveRatio = 0.0;
    };

    /// `index` is the place of its input among the game inputs.
    Charge(const Constants& constants, ZelEffects& effects, PlayAchievements& achievements,
           std::size_t index);

    void Init(Stage& stage);
    /// Disables and hides the charge.
    void Reset();
    /// The charge keeps its angle on the new ring.
    void UpdateSize();

    /// The point at `length` from the centre in the direction of `point`; the centre has none.
    static Vec2 ProjectInput(Vec2 point, double length);
    /// Moves the charge to the ring in the direction of `point`, which counts toward a flick.
    void SetPosition(Vec2 point);
    /// Lights the charge up in the direction of `point`, as small as if its input were released.
    void Activate(Vec2 point);
    /// Leaves the charge at rest in the direction of `point`. A disabled one stays disabled.
    void SetAside(Vec2 point);
    /// In the point mode a charge is hidden, after a burst, and cannot be thrown.
    void SetInAltGameMode(bool on);
    /// Exchanges place, spin and state. Each charge keeps its input.
    void SwapWith(Charge& other);

    void Update(GameInputs inputs, BeamHints hints);
    /// The charge stays in its place, and a spin stops.
    void UpdatePaused(GameInputs inputs);

    ChargeState State() const { return mState; }
    bool IsThrown() const { return mState == ChargeStateThrown; }
    /// Thrown, or left where it was.
    bool IsUncontrolled() const { return IsThrown() || mState == ChargeStateNoInput; }
    /// Steered or thrown: either keeps the beam connected.
    bool HasInput() const { return IsThrown() || mState == ChargeStateActive; }
    bool IsVisible() const { return mLook.IsVisible(); }

    Vec2 Pos() const { return mPos; }
    /// Where the sweep of this pass began.
    Vec2 PrevPos() const { return mPrevPos; }
    /// The angle of a thrown charge, from -π to π.
    double Rotation() const { return mRotation; }
    /// One step of the spin back from `Rotation`, and not wrapped.
    double PrevRotation() const { return mPrevRotation; }
    /// Radians a second; positive is clockwise on the screen.
    double ThrownRotationSpeed() const { return mThrownRotationSpeed; }
    const Trail& PrevThrowPositions() const { return mPrevThrowPositions; }
    double DrawRadius() const { return mRadius * mDrawScale; }

    /// The activation timer. Nothing counts it down: only `Activate` wakes a disabled charge.
    double ChargeDisabledTimer() const { return mChargeDisabledTimer; }
    static double ChargeDisabledDuration();

private:
    void DetermineSize();
    void SetState(ChargeState state);
    void BurstEffect();
    void Follow(const GameInput& input);
    void Release();
    void CheckForThrow();
    /// One step of the spin. False when it has ended.
    bool UpdateThrow();
    void UpdateScale(const GameInput& input);
    void UpdateProps();
    void SetTouchPosition(Vec2 point) { mTouchHistory.Record(point); }
    void ClearPreviousPositions() { mTouchHistory.Clear(); }
    void ResetThrowPositions() { mPrevThrowPositions.fill(mPos); }

    const Constants& mConstants;
    ZelEffects& mEffects;
    PlayAchievements& mAchievements;
    std::size_t mIndex;
    ChargeLook mLook;

    ChargeState mState = ChargeStateDisabled;
    BeamHints mHints;
    bool mAltGameMode = false;
    double mChargeDisabledTimer = ChargeDisabledDuration();

    Vec2 mPrevPos;
    Vec2 mPos;
    /// The same direction at the radius at which a thrown charge is drawn.
    Vec2 mArcPos;
    TouchHistory mTouchHistory;

    Trail mPrevThrowPositions{};
    double mPrevRotation = 0.0;
    double mRotation = 0.0;
    double mThrownRotationSpeed = 0.0;
    /// The radians turned since the throw.
    double mThrowAmount = 0.0;

    double mRadius = 0.0;
    double mArcRadius = 0.0;
    double mDrawScale = 1.0;
};

}  // namespace lumenfold
