/*
 * Combines constant tables with updates that make the wind and the charge field follow the music.
 * The start varies only the wind's width, while build and bonus also send it round the ring
 * through TurnJets. That makes two jets out of one wind by changing sides on each call, with
 * flipHack as the state it carries. All three updates end with SwellChargeField, which scales the
 * field with the pulse.
 */
#include "game/looks/styles/PostStateLow_Level5.h"

#include <array>

#include "base/Math.h"
#include "game/looks/styles/EffectPaths.h"
#include "game/scene/Scene.h"

namespace lumenfold {
namespace {

constexpr Color kLime{0.25, 0.75, 0.0};
constexpr Color kYellow{1.0, 1.0, 0.0};
constexpr Color kWindColor{1.0, 1.0, 0.1};
constexpr Color kRingGlow{0.2, 0.6, 0.1};
constexpr ScoreGlowStyle kScoreGlow{.color = {0.2, 0.8, 0.05}};

constexpr PhasePalette kDim{.Color1 = {0.1, 0.5, 0.1}, .Color2 = kLime, .Color3 = {0.0, 0.1, 0.0}};
constexpr PhasePalette kBright{.Color1 = {0.2, 0.95, 0.25}, .Color2 = kLime, .Color3 = kYellow};

constexpr WindDirection kBonusDirection{{0.0, 0.0, 1000.0}, 700.0, 0.3};
/// In radians a second.
constexpr double kJetTurnRate = 2.0;

constexpr GoodHitStyle kGoodHit = TintedGoodHit(SpawnBubbleChamber, kLime);

// The colour is half of the palette's first one: kDim gives (0.05, 0.25, 0.05). Smallest and
// largest width are equal, so the width has no range to vary in.
constexpr ChargeFieldStyle Field(const PhasePalette& palette, double restoreScalar) {
    return {.color = palette.Color1.scaled(0.5),
            .restoreScalar = restoreScalar,
            .smallestWidth = 1.0,
            .largestWidth = 1.0,
            .activatedDistance = 500.0};
}

constexpr PhaseStyle kStart{
    .palette = kDim,
    .chargeField = Field(kDim, 3.0),
    .wind = WindStyle{.color = kWindColor,
                      .box = WindBox::OverArea(-100.0),
                      .pointWidth = 0.0,
                      .direction = {{0.0, 0.0, 1000.0}, 400.0, 0.2},
                      .frequency = 80.0},
    .goodHit = &kGoodHit,
    .fingers = FingerStyle{"Effects/Particles/Fingers/YellowDotsSlow.particles"},
    .glowRing = kRingGlow,
    .scoreGlow = kScoreGlow,
};

constexpr std::array kBuildDecorations{Decoration{kRingBuild, kYellow}};

constexpr PhaseStyle kBuild{
    .palette = kBright,
    .chargeField = Field(kBright, 1.0),
    .wind = WindStyle{.color = kWindColor,
                      .box = WindBox::At({0.0, 350.0, -200.0}),
                      .pointWidth = 15.0,
                      .direction = {{0.0, 0.0, 1000.0}, 700.0, 0.2},
                      .frequency = 50.0},
    .goodHit = &kGoodHit,
    .decorations = kBuildDecorations,
    .fingers = FingerStyle{"Effects/Particles/Fingers/YellowDotsMedium.particles"},
    .glowRing = kRingGlow,
    .scoreGlow = kScoreGlow,
};

constexpr std::array kBonusDecorations{
    Decoration{kRingShockwave, kYellow},
    Decoration{kRingBurstEmbers, kYellow},
    Decoration{kRingFlash, kYellow},
};

constexpr PhaseStyle kBonus{
    .palette = kBright,
    .chargeField = Field(kBright, 1.0),
    .wind = WindStyle{.color = kWindColor,
                      .box = WindBox::OverArea(-100.0),
                      .pointWidth = 0.0,
                      .direction = kBonusDirection,
                      .frequency = 50.0},
    .goodHit = &kGoodHit,
    .decorations = kBonusDecorations,
    .fingers = FingerStyle{"Effects/Particles/Fingers/YellowDots.particles"},
    .glowRing = kRingGlow,
    .scoreGlow = kScoreGlow,
};

constexpr LookStyle kStyle{
    .name = "PostState_Level5",
    .start = &kStart,
    .build = &kBuild,
    .bonus = &kBonus,
    .multiplierColor = Color{0.0, 0.1, 0.0},
};

}  // namespace

PostStateLow_Level5::PostStateLow_Level5(LookStage& stage) : Look(stage, kStyle) {}

void PostStateLow_Level5::UpdateStart() {
    // A heartbeat of 0 gives no width, so the wind comes and goes with the beat; 0.5 gives 1.5.
    WindDeck().SetPointWidth(3.0 * Heartbeat());
    SwellChargeField();
}

void PostStateLow_Level5::UpdateBuild() {
    TurnJets();
    WindDeck().SetPointWidth(20.0 * Heartbeat());
    SwellChargeField();
}

void PostStateLow_Level5::UpdateBonus() {
    TurnJets();
    // Goes from 20 to 30, so the jets keep their width between beats, while those of the build
    // fall to 0.
    WindDeck().SetPointWidth(20.0 + 10.0 * Heartbeat());
    // Uses the same constant as kBonus, so table and update agree.
    mStage.SetWindDirection(kBonusDirection);
    SwellChargeField();
}

void PostStateLow_Level5::SwellChargeField() const {
    // Worked out from 1 on each pass and not from the last scale, so the swelling can't build up.
    // A pulse of 0.5 gives 1.05.
    const double scale = 1.0 + 0.1 * Pulse();
    mStage.scene.chargeField.Prop().setScale(scale, scale, scale);
}

void PostStateLow_Level5::TurnJets() {
    // At 2 radians a second a full turn takes about 3.14 seconds. With flipHack at 1 the wind is
    // at that angle, and at -1 it is half a turn further.
    PutWindOnCircle(kJetTurnRate * totalTime + (flipHack > 0.0 ? 0.0 : Math::pi));
    // Needs one call a pass: a second would undo the change, and each pass would end on the same
    // side.
    flipHack = -flipHack;
}

}  // namespace lumenfold
