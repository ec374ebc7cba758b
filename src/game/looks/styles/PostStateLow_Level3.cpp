/*
 * Consists of constant tables alone: the constructor gives kStyle to Look, and the class has no
 * update of its own to vary the values with the music. The contrast between phases comes from the
 * wind, the decorations and the glows.
 */
#include "game/looks/styles/PostStateLow_Level3.h"

#include <array>

#include "game/looks/styles/EffectPaths.h"

namespace lumenfold {
namespace {

constexpr Color kGold{0.85, 0.54, 0.1};
constexpr Color kIndigo{0.3, 0.1, 1.0};
constexpr Color kRed{0.8, 0.2, 0.1};

constexpr GoodHitStyle kGoodHit = TintedGoodHit(SpawnBubbleChamber, {0.3, 0.2, 0.0});

// Speed and frequency are all that differs between the winds of build and bonus: 400 and 100 rise
// to 2000 and 300, while the spread stays at 0.05.
constexpr WindStyle RacingWind(double speed, double frequency) {
    return {.color = {0.2, 0.15, 0.25},
            .box = WindBox::OverArea(-100.0),
            .pointWidth = 2.0,
            .direction = {{0.0, 0.0, 1000.0}, speed, 0.05},
            .frequency = frequency};
}

// Has no wind and no glow ring, so both are new when the build begins.
constexpr PhaseStyle kStart{
    .palette = {.Color1 = {0.55, 0.54, 0.1},
                .Color2 = {0.3, 0.1, 0.1},
                .Color3 = {0.75, 0.34, 0.2}},
    .goodHit = &kGoodHit,
    .fingers = FingerStyle{kSoftGlowFingers, Color{0.9, 0.6, 0.6}},
    .scoreGlow = ScoreGlowStyle{{0.5, 0.1, 0.1}, 1.0},
};

constexpr std::array kBuildDecorations{Decoration{kRingBuild, kIndigo}};

constexpr PhaseStyle kBuild{
    .palette = {.Color1 = kGold, .Color2 = {0.55, 0.37, 0.1}, .Color3 = {0.55, 0.24, 0.09}},
    .wind = RacingWind(400.0, 100.0),
    .goodHit = &kGoodHit,
    .decorations = kBuildDecorations,
    .glowRing = kRed,
    .scoreGlow = ScoreGlowStyle{kRed, 1.5},
};

constexpr std::array kBonusDecorations{
    Decoration{kRingShockwave, kIndigo},
    Decoration{kRingBurstEmbers, kIndigo},
    Decoration{kRingFlash, kIndigo},
    Decoration{"Effects/Particles/Backgrounds/Waves.particles", kIndigo},
};

// The glow ring has its own red, a little brighter than kRed, while the score glow keeps kRed and
// goes from 1.5 to 2.
constexpr PhaseStyle kBonus{
    .palette = {.Color1 = kGold, .Color2 = {0.8, 0.64, 0.1}, .Color3 = {0.75, 0.34, 0.13}},
    .wind = RacingWind(2000.0, 300.0),
    .goodHit = &kGoodHit,
    .decorations = kBonusDecorations,
    .glowRing = Color{0.85, 0.2, 0.1},
    .scoreGlow = ScoreGlowStyle{kRed, 2.0},
};

constexpr LookStyle kStyle{
    .name = "PostState_Level3",
    .start = &kStart,
    .build = &kBuild,
    .bonus = &kBonus,
    .multiplierColor = Color{0.75, 0.34, 0.2},
};

}  // namespace

PostStateLow_Level3::PostStateLow_Level3(LookStage& stage) : Look(stage, kStyle) {}

}  // namespace lumenfold
