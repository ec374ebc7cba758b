#pragma once

#include <array>

#include "game/play/ring/RingClock.h"

namespace lumenfold {

class AudioManager;
class ScoreRules;

/// The ring on which the charges run, with three thin flavour rings that breathe with the beat,
/// three intensity rings that close in as the music builds, and the pattern clock. It sets
/// `GameRingRadius` and `MaxChargeDistanceStep`, so it is initialised and resized before the rest.
class GameRing {
public:
    struct Dependencies {
        Constants& constants;
        Stage& stage;
        AudioManager& audio;
        const ScoreRules& score;
    };

    /// The shapes of the batch, counted from 1.
    static constexpr int kFirstFlavorRing = 1;
    static constexpr int kFirstIntensityRing = 4;
    static constexpr int mMainRingId = 7;

    explicit GameRing(const Dependencies& uses);

    void Init();
    void UpdateSize();

    /// Hides all rings.
    void InitTitle() { ShowRings(false); }
    /// For `duration` seconds the flavour rings tumble into place while the music fades in.
    void InitPreIntro(double duration);
    void UpdatePreIntro();
    void ExitPreIntro();
    void ClearFlavorRingRotations();
    /// Shows the main ring, flat at once, and hides the clock.
    void InitPost();

    void MakeRingVisible() { Ring(mMainRingId).SetVisible(true); }
    /// Shows or hides the clock, and empties it.
    void MakeRingTimerVisible(bool visible);
    /// Degrees about x, y and z, and degrees a second.
    void SetDesiredRotation(Vec3 rotation, double rate);
    /// Shows or hides rings and clock after `delay` seconds. It replaces a request that is pending.
    void SetVisibilityTimer(bool visible, double delay);

    /// On every pass, after the game state's own update.
    void Update();
    /// On every pass of a game, paused or not.
    void UpdateRotation();
    /// `ratio` is the share of the pattern's time that is left.
    void UpdateTimer(double ratio, PatternState state) { mClock.UpdateTimer(ratio, state); }
    /// The intensity rings are hidden at 0, and reach the ring at 1.
    void UpdateIntensityRings(double ratio);

    /// As the clock shows it, from 0 to 1.
    double TimerRatio() const { return mClock.Ratio(); }
    const native::ShapeProp& RingBatch() const { return mRingBatchProp; }
    const native::ShapeProp& ClockProp() const { return mClock.Prop(); }

private:
    static constexpr int kRingsPerGroup = 3;

    void DetermineSize();
    /// The batch, with that shape selected.
    native::ShapeProp& Ring(int id);
    void SetBand(int id, double inner, double thickness);
    void SizeMainAndFlavorRings();
    void SizeIntensityRings(double distance);
    void ShowRings(bool visible);
    void TurnFlavorRings(double seconds);
    void ApplyRotation();
    void UpdateVisibility();

    Constants& mConstants;
    Stage& mStage;
    AudioManager& mAudio;
    const ScoreRules& mScore;

    native::ShapeProp mRingBatchProp;
    RingClock mClock;

    double mRadius = 0.0;
    /// The thickness of the thin rings at rest.
    double mFlavorWidth = 0.0;
    /// These two are larger during the pre-intro.
    double mFlavorRadius = 0.0;
    double mFlavorDrawWidth = 0.0;

    std::array<Vec3, kRingsPerGroup> mFlavorRotations{};
    double mPreIntroTimer = 0.0;
    double mPreIntroDuration = 0.0;

    Vec3 mDesiredRingRotation;
    Vec3 mCurrentRingRotation;
    double mRingRotationInc = 90.0;
    /// 0 when no request is pending.
    double mVisibilityTimer = 0.0;
    bool mDesiredVisibility = true;
};

}  // namespace lumenfold
