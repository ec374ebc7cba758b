/*
 * Sets out a violet look in constant tables, with two helpers for what its phases share. The
 * charge field is set up but off in the start, where UpdateStart turns it on once the intensity is
 * high enough; the build has it on from the outset. Build and bonus add a wind, and both run
 * UpdateBuild to set its point width.
 */
#include "game/looks/styles/PostStateLow_Level2.h"

#include <array>

#include "game/looks/styles/EffectPaths.h"
#include "game/scene/Scene.h"

namespace lumenfold {
namespace {

constexpr Color kViolet{0.75, 0.34, 0.9};
constexpr Color kPlum{0.25, 0.11, 0.3};
constexpr Color kRingGlow{0.55, 0.2, 0.7};
constexpr Color kScoreGlow{0.2, 0.2, 0.7};

/// Above this intensity the verses show the charge field.
constexpr double kFieldIntensity = 0.5;

constexpr GoodHitStyle kGoodHit = TintedGoodHit(SpawnPurpleStars, {0.5, 0.1, 0.5});

// One set of values serves both phases, so only the switch differs between start and build.
constexpr ChargeFieldStyle Field(bool isOn) {
    return {.isOn = isOn,
            .color = {0.1, 0.1, 0.1},
            .restoreScalar = 3.0,
            .smallestWidth = 0.0,
            .largestWidth = 4.0,
            .activatedDistance = 60.0};
}

// The point width of 1 is only a first value, as UpdateBuild sets it on each pass.
constexpr WindStyle DuskWind(double speed, double spread) {
    return {.color = {0.2, 0.15, 0.25},
            .box = WindBox::OverArea(-100.0),
            .pointWidth = 1.0,
            .direction = {{0.0, 0.0, 1000.0}, speed, spread},
            .frequency = 10.0};
}

constexpr PhaseStyle kStart{
    .palette = {.Color1 = kViolet, .Color2 = {0.2, 0.2, 0.48}, .Color3 = kPlum},
    .chargeField = Field(false),
    .goodHit = &kGoodHit,
    .fingers = FingerStyle{kSoftGlowFingers, Color{0.75, 0.61, 0.9}},
};

constexpr std::array kBuildDecorations{Decoration{kRingBuild, kViolet}};

constexpr PhaseStyle kBuild{
    .palette = {.Color1 = kViolet, .Color2 = {0.2, 0.2, 0.58}, .Color3 = kPlum},
    .chargeField = Field(true),
    .wind = DuskWind(200.0, 0.2),
    .goodHit = &kGoodHit,
    .decorations = kBuildDecorations,
    .glowRing = kRingGlow,
    .scoreGlow = ScoreGlowStyle{kScoreGlow, 1.5},
};

constexpr std::array kBonusDecorations{
    Decoration{kRingShockwave, kViolet},
    Decoration{kRingBurstEmbers, kViolet},
    Decoration{kRingFlash, kViolet},
    Decoration{"Effects/Particles/Backgrounds/SpeedClouds.particles", kViolet, -10.0},
};

constexpr PhaseStyle kBonus{
    .palette = {.Color1 = kViolet, .Color2 = {0.3, 0.0, 0.9}, .Color3 = kPlum},
    .wind = DuskWind(700.0, 0.3),
    .goodHit = &kGoodHit,
    .decorations = kBonusDecorations,
    .glowRing = kRingGlow,
    .scoreGlow = ScoreGlowStyle{kScoreGlow, 2.0},
};

constexpr LookStyle kStyle{
    .name = "PostState_Level2",
    .start = &kStart,
    .build = &kBuild,
    .bonus = &kBonus,
    .multiplierColor = Color{0.25, 0.11, 0.3},
};

}  // namespace

PostStateLow_Level2::PostStateLow_Level2(LookStage& stage) : Look(stage, kStyle) {}

void PostStateLow_Level2::UpdateStart() {
    // Works as a latch: nothing here turns the field off when the intensity falls back. Exactly
    // 0.5 doesn't turn it on.
    if (Intensity() > kFieldIntensity) {
        mStage.scene.chargeField.Enable(true);
    }
}

void PostStateLow_Level2::UpdateBuild() {
    // Goes from 4 to 10 as the heartbeat goes from 0 to 1, so 0.5 gives 7.
    WindDeck().SetPointWidth(4.0 + 6.0 * Heartbeat());
}

}  // namespace lumenfold
