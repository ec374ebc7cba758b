/*
 * Runs the two charges and the beam between them through the intro, play, pause and the end of a
 * game. One timer, read as a share of its duration, says how much of the beam exists: the intro
 * and a held pause count it up, lost control and a won game count it down. The duration changes
 * with the phase, so timer and duration are set together. On a pass with input the charges may
 * first trade places, and only then does each read its own input.
 */
#include "game/play/charges/ChargeManager.h"

#include <algorithm>
#include <cmath>

#include "base/Math.h"
#include "game/Constants.h"
#include "game/play/Bursts.h"
#include "game/scene/effects/ZelEffects.h"

namespace lumenfold {
namespace {

/// The seconds without control after which the beam breaks.
constexpr double kBreakTime = 1.5;
/// The seconds of holding both sticks that build it again.
constexpr double kRebuildTime = 2.0;
/// The beam's timer on the pass between the intro and the menu.
constexpr double kTimerAfterIntro = 1.0;
/// When the game is won, the beam fades at this share of its usual rate.
constexpr double kWindDownRate = 0.25;
/// The direction of the right charge's exit position.
constexpr Vec2 kExitDirection{0.9, 1.0};
/// Of the right charge behind a page: above every header, and still on the zoomed screen.
constexpr Vec2 kAsideDirection{0.49, -1.0};

bool HasEitherMoved(GameInputs inputs) {
    return inputs[0].mMoved || inputs[1].mMoved;
}

}  // namespace

// Charges and tips are built from `mConstants` and `mEffects`, which must therefore stay declared
// before them. The 0 and 1 are the places of the charges' inputs.
ChargeManager::ChargeManager(const Dependencies& uses)
    : mConstants(uses.constants),
      mZel(uses.zel),
      mStage(uses.stage),
      mEffects(uses.effects),
      mCharges{Charge(mConstants, mEffects, uses.achievements, 0),
               Charge(mConstants, mEffects, uses.achievements, 1)},
      mTips{BeamTip(mEffects), BeamTip(mEffects)},
      mSounds(uses.audio) {}

void ChargeManager::Init() {
    for (Charge& charge : mCharges) {
        charge.Init(mStage);
    }
}

void ChargeManager::Reset() {
    std::ranges::for_each(mCharges, &Charge::Reset);
    mBeamEnabled = false;
    // With the timer at 0, `UpdateIntro` builds the beam over exactly this duration.
    mBeamDisableDuration = Constants::GameIntroBeamConnectionDuration;
    mBeamDisableTimer = 0.0;
}

void ChargeManager::UpdateSize() {
    std::ranges::for_each(mCharges, &Charge::UpdateSize);
}

void ChargeManager::ActivateCharges() {
    mCharges[0].Activate({-mConstants.GameRingRadius, 0.0});
    mCharges[1].Activate({mConstants.GameRingRadius, 0.0});
}

void ChargeManager::SetChargesAtExitPosition() {
    // Only the direction counts, since `SetPosition` projects it: on a ring of radius 100 the
    // right charge lands at about (66.9, 74.3).
    const Vec2 right = kExitDirection * mConstants.GameRingRadius;
    mCharges[0].SetPosition({-right.x, right.y});
    mCharges[1].SetPosition(right);
}

void ChargeManager::SetChargesAside() {
    mCharges[0].SetAside({-kAsideDirection.x, kAsideDirection.y});
    mCharges[1].SetAside(kAsideDirection);
}

void ChargeManager::SetDisabledDurationForPause() {
    mBeamDisableDuration = kRebuildTime;
    mBeamDisableTimer = 0.0;
    mBeamEnabled = false;
}

// Starts with a full timer, so the beam is whole at once and the time counts down only while
// control is missing.
void ChargeManager::SetDisabledDurationForGame() {
    mBeamDisableDuration = kBreakTime;
    mBeamDisableTimer = kBreakTime;
    mBeamEnabled = true;
}

// Leaves the timer alone; `UpdatePaused` fills it before calling this.
void ChargeManager::ExitPauseState() {
    mBeamEnabled = true;
    mSounds.StopBeamSound();
    mSounds.SetSpin(0.0);
    std::ranges::for_each(mTips, &BeamTip::Release);
    mSounds.SetMuffling(0.0);
}

void ChargeManager::SetToAltGameMode(bool on) {
    for (Charge& charge : mCharges) {
        charge.SetInAltGameMode(on);
    }
    mBeamHidden = on;
}

void ChargeManager::UpdateIntro() {
    mSounds.UpdateBeamSound(ConnectionRatio());
    UpdateBeamEffect();
    // Not clamped, so the timer may pass the duration by part of a step. `FinishIntro` then sets
    // both to the same value, which makes the ratio exactly 1.
    mBeamDisableTimer += mConstants.FrameStep;
    if (mBeamDisableTimer >= mBeamDisableDuration) {
        FinishIntro();
    }
}

void ChargeManager::FinishIntro() {
    mConstants.DesiredGameState = mConstants.SkipMainMenu ? GameStateInGame : GameStateMenu;
    // The duration follows, or the halves would part again for the frame on which they meet.
    mBeamDisableDuration = kTimerAfterIntro;
    mBeamDisableTimer = kTimerAfterIntro;
    mBeamEnabled = true;
    mSounds.StopBeamSound();
    mSounds.PlayMeet();
    SpawnBurst(mEffects, Bursts::kBeamComplete,
               {(mCharges[0].Pos() + mCharges[1].Pos()) / 2.0, 0.0});
    std::ranges::for_each(mTips, &BeamTip::Stop);
}

void ChargeManager::UpdateMenu(GameInputs inputs) {
    UpdateCharges(inputs);
    mSounds.SetMuffling(0.0);
}

void ChargeManager::Update(GameInputs inputs, bool canPause) {
    const double step = mConstants.FrameStep;
    mBeamInvulnerableTimer = std::max(mBeamInvulnerableTimer - step, 0.0);
    // A flash of 1 is gone after a quarter of a second.
    mBeamFlashTimer = std::max(mBeamFlashTimer - mBeamFlashDecay * step, 0.0);
    // Comes before the spin sound and the hold check, because both read the speeds and states that
    // this pass produces.
    UpdateCharges(inputs);
    mSounds.SetSpin(TremoloAmount());
    if (canPause) {
        UpdateHoldToPlay(inputs);
    } else {
        mBeamDisableTimer = mBeamDisableDuration;
    }
}

void ChargeManager::UpdateHoldToPlay(GameInputs inputs) {
    // Taken before the timer changes. On the pass on which control returns it is still true while
    // the ratio is back at 1, so the muffling is set to 0 once. The exact comparison works because
    // a full timer is assigned the duration itself.
    const bool wasFading = mBeamDisableTimer != mBeamDisableDuration;
    // Hidden charges cannot be thrown, and there a touch alone does not count as control: an input
    // has to move.
    const bool isControlled =
        mBeamHidden ? HasEitherMoved(inputs) : std::ranges::any_of(mCharges, &Charge::HasInput);
    if (!isControlled && mConstants.AllowPause) {
        RunBeamTimer(-mConstants.FrameStep);
        if (mBeamDisableTimer == 0.0) {
            mBeamEnabled = false;
        }
    } else {
        mBeamDisableTimer = mBeamDisableDuration;
    }
    // At all other times the filter is left to the camera's tilt.
    if (mConstants.GameState == GameStateInGame && wasFading) {
        mSounds.SetMuffling(1.0 - ConnectionRatio());
    }
}

double ChargeManager::UpdatePaused(GameInputs inputs) {
    mSounds.UpdateBeamSound(ConnectionRatio());
    mSounds.SetSpin(0.0);
    if (!mBeamHidden) {
        UpdateBeamEffect();
    }
    // Must come before the charges' own update, which turns touched ones active and so rules out
    // an exchange.
    UpdateChargePositions(inputs);
    for (Charge& charge : mCharges) {
        charge.UpdatePaused(inputs);
    }

    // In the point mode the first input alone is enough, and a movement resumes at once. Otherwise
    // both must be held until the timer is full, and letting go of either runs it down at the same
    // rate.
    const bool isRebuilding = inputs[0].IsTouched() && (mBeamHidden || inputs[1].IsTouched());
    bool resumes = false;
    if (!isRebuilding) {
        RunBeamTimer(-mConstants.FrameStep);
    } else if (mBeamHidden) {
        resumes = HasEitherMoved(inputs);
    } else {
        RunBeamTimer(mConstants.FrameStep);
        resumes = mBeamDisableTimer == mBeamDisableDuration;
    }
    if (resumes) {
        // Needed for the point mode, which can resume with a timer that is not full.
        mBeamDisableTimer = mBeamDisableDuration;
        ExitPauseState();
        mSounds.PlayMeet();
    }
    return ConnectionRatio();
}

void ChargeManager::UpdateComplete(GameInputs inputs) {
    mSounds.SetSpin(0.0);
    UpdateCharges(inputs);

    // Remembered so that the charges burst once, on the pass that reaches 0, and not on every
    // later one. At a quarter of the rate, a full timer of 1.5 takes six seconds to get there.
    const bool wasShowing = mBeamDisableTimer > 0.0;
    RunBeamTimer(-kWindDownRate * mConstants.FrameStep);
    if (wasShowing && mBeamDisableTimer == 0.0) {
        for (Charge& charge : mCharges) {
            charge.SetInAltGameMode(true);
        }
    }
}

// The clamp lands exactly on 0 or on the duration, which the callers' equality tests rely on.
void ChargeManager::RunBeamTimer(double seconds) {
    mBeamDisableTimer = std::clamp(mBeamDisableTimer + seconds, 0.0, mBeamDisableDuration);
}

void ChargeManager::UpdateCharges(GameInputs inputs) {
    UpdateChargePositions(inputs);
    // Built once, before either charge moves, so that both work from the same view of the beam.
    const Charge::BeamHints hints{
        .mAllChargesEnabled =
            std::ranges::count(mCharges, ChargeStateDisabled, &Charge::State) == 0,
        .mBeamActiveRatio = GetBeamActiveRatio()};
    for (Charge& charge : mCharges) {
        charge.Update(inputs, hints);
    }
}

void ChargeManager::UpdateChargePositions(GameInputs inputs) {
    // A steered or disabled charge rules out an exchange, so a charge is never taken from the
    // input that holds it.
    if (!std::ranges::all_of(mCharges, &Charge::IsUncontrolled)) {
        return;
    }
    const auto wantsOther = [&](std::size_t own, std::size_t other) {
        // Projected first, so that the angle decides and not how far the stick is pushed.
        const Vec2 point = Charge::ProjectInput(inputs[own].Position(), mConstants.GameRingRadius);
        return inputs[own].IsTouched() && Math::distance2DSquared(point, mCharges[other].Pos()) <
                                              Math::distance2DSquared(point, mCharges[own].Pos());
    };
    // Exchanges only when exactly one input is nearer to the other's charge. If both or neither
    // are, or the distances are equal, each keeps its own.
    if (wantsOther(0, 1) != wantsOther(1, 0)) {
        SwapCharges();
    }
}

// Follows the faster charge: 0 up to the minimum swipe speed, 1 at the maximum, which
// `CheckForThrow` never exceeds.
double ChargeManager::TremoloAmount() const {
    const double speed = std::max(std::abs(mCharges[0].ThrownRotationSpeed()),
                                  std::abs(mCharges[1].ThrownRotationSpeed()));
    return std::max(speed - Constants::SwipeSpeedMin, 0.0) /
           (Constants::SwipeSpeedMax - Constants::SwipeSpeedMin);
}

void ChargeManager::UpdateBeamEffect() {
    // Has to precede `Show`, which makes a missing effect in whatever layer is current.
    mEffects.SetEffectLayerToGameLayer();
    if (!mConstants.UsePostEffects) {
        return;
    }
    const std::array<Vec2, mNumCharges> ends = HalfBeamEnds(0.5);
    for (std::size_t i = 0; i < mNumCharges; ++i) {
        if (ConnectionRatio() > 0.0) {
            mTips[i].Show(ends[i], mConstants.Color1.withAlpha(1.0));
        } else {
            mTips[i].Release();
        }
    }
}

std::array<Vec2, ChargeManager::mNumCharges> ChargeManager::HalfBeamEnds(double share) const {
    // With charges at x = -100 and 100, a share of 0.5 and half the beam built, the reach is 200 ×
    // 0.25 = 50, so the ends are at -50 and 50. At a ratio of 1 they meet at 0.
    const Vec2 reach = (mCharges[1].Pos() - mCharges[0].Pos()) * (share * ConnectionRatio());
    return {mCharges[0].Pos() + reach, mCharges[1].Pos() - reach};
}

double ChargeManager::GetBeamActiveRatio() const {
    static_assert(Constants::GameIntroBeamConnectionDuration > mBeamDisableFadePoint);
    return std::min(mBeamDisableTimer / (mBeamDisableDuration - mBeamDisableFadePoint), 1.0);
}

bool ChargeManager::AreAnyChargesThrown() const {
    return std::ranges::any_of(mCharges, &Charge::IsThrown);
}

Vec2 ChargeManager::GetChargeTutorialSource() const {
    const auto& [first, second] = mCharges;
    return first.Pos().x > second.Pos().x ? first.Pos() : second.Pos();
}

}  // namespace lumenfold
