/*
 * Builds the look from constant tables, with its own recipe for the explosion on a good hit and a
 * wind driven in code. kGoodHit leads to SpawnBubbleChamber2, which hands the steps of
 * kBoldBubbleChamber to ZelEffects. The updates first call PutWindAnywhereOnCircle, and those of
 * build and bonus then set the wind's frequency from the intensity. UpdatePostBonus runs
 * UpdateBonus, so a change there reaches the game-over screen too.
 */
#include "game/looks/styles/PostStateLow_Level10.h"

#include <array>

#include "game/looks/styles/EffectPaths.h"
#include "game/scene/effects/ZelEffects.h"

namespace lumenfold {
namespace {

constexpr Color kPeriwinkle{0.5, 0.5, 1.0};
constexpr Color kLilac{0.75, 0.5, 0.9};
constexpr Color kPink{1.0, 0.5, 0.8};
constexpr Color kMagenta{0.9, 0.3, 0.8};
constexpr Color kGlow{0.3, 0.3, 0.8};
constexpr FingerStyle kFingers{"Effects/Particles/Fingers/BlobDots.particles"};

// Shared by the tables and UpdateBuild, so at intensity 0 the build blows at the start phase's
// rate.
constexpr double kCalmFrequency = 10.0;
constexpr double kPeakFrequency = 100.0;

// Each step names, by pointer to member, the Explosion field that its effect belongs to. Only the
// last step seeks the target.
constexpr std::array kBoldBubbleChamber{
    ExplosionStep{.path = "Effects/Particles/Explosions/BubbleChamber/RingRippleC.particles",
                  .layer = EffectLayer::Accumulation,
                  .color = Constants::GoodEffectColor,
                  .role = &Explosion::rRippleEffect},
    ExplosionStep{.path = "Effects/Particles/Explosions/BubbleChamber/SimpleTracers.particles",
                  .layer = EffectLayer::Accumulation,
                  .color = Constants::GoodEffectColor,
                  .role = &Explosion::rTracerEffect},
    ExplosionStep{.path = "Effects/Particles/Explosions/BubbleChamber/SeekingStarsBold.particles",
                  .layer = EffectLayer::Accumulation,
                  .rotation = {0.0, -90.0, 0.0},
                  .color = Constants::GoodEffectColor,
                  .seeks = true,
                  .role = &Explosion::rSeekingEffect},
};

// Serves as the recipe of kGoodHit, so its parameters must keep to what GoodHitStyle expects. The
// callback is moved into the call and can't be used after it.
Explosion SpawnBubbleChamber2(ZelEffects& effects, Vec3 position, const host::Prop* target,
                              EffectCallback onArrival) {
    return effects.SpawnExplosion(kBoldBubbleChamber, position, target, std::move(onArrival));
}

// No tint is given, unlike in the other looks, because the steps above carry their own colour.
constexpr GoodHitStyle kGoodHit{.recipe = SpawnBubbleChamber2};

// From start to build to bonus the wind's speed goes 200, 300, 600 and its spread 0.2, 0.25, 0.3.
constexpr PhaseStyle kStart{
    .palette = {.Color1 = kPeriwinkle, .Color2 = kPeriwinkle, .Color3 = {0.1, 0.1, 0.4}},
    .wind = WindStyle{.color = kWhite,
                      .box = WindBox::AlongBottom(-10.0),
                      .pointWidth = 8.0,
                      .direction = {{0.0, 0.0, 500.0}, 200.0, 0.2},
                      .frequency = kCalmFrequency},
    .goodHit = &kGoodHit,
    .fingers = kFingers,
    .glowRing = kGlow,
    .scoreGlow = ScoreGlowStyle{kGlow, 1.0},
};

constexpr std::array kBuildDecorations{Decoration{kRingBuild, kMagenta}};

constexpr PhaseStyle kBuild{
    .palette = {.Color1 = kLilac, .Color2 = kLilac, .Color3 = {0.1, 0.1, 4.0}},
    .chargeField = ChargeFieldStyle{.isOn = false,
                                    .color = {0.1, 0.2, 0.1},
                                    .restoreScalar = 3.0,
                                    .smallestWidth = 0.0,
                                    .largestWidth = 5.0,
                                    .activatedDistance = 120.0},
    .wind = WindStyle{.color = kWhite,
                      .box = WindBox::OverArea(-100.0),
                      .pointWidth = 8.0,
                      .direction = {{0.0, 0.0, 500.0}, 300.0, 0.25},
                      .frequency = kCalmFrequency},
    .goodHit = &kGoodHit,
    .decorations = kBuildDecorations,
    .fingers = kFingers,
    .glowRing = kGlow,
    .scoreGlow = ScoreGlowStyle{kGlow, 1.5},
};

constexpr std::array kBonusDecorations{
    Decoration{"Effects/Particles/Backgrounds/RingGlowExpand.particles", kMagenta},
    Decoration{kRingShockwave, kMagenta},
    Decoration{kRingBurstEmbers, kMagenta},
    Decoration{kRingFlash, kMagenta},
};

// Sets neither a glow ring nor a score glow, unlike start and build.
constexpr PhaseStyle kBonus{
    .palette = {.Color1 = kPink, .Color2 = kPink, .Color3 = {0.3, 0.3, 1.0}},
    .wind = WindStyle{.color = kWhite,
                      .box = WindBox::OverArea(-100.0),
                      .pointWidth = 10.0,
                      .direction = {{0.0, 0.0, 500.0}, 600.0, 0.3},
                      .frequency = kPeakFrequency},
    .goodHit = &kGoodHit,
    .decorations = kBonusDecorations,
    .fingers = kFingers,
};

constexpr LookStyle kStyle{
    .name = "PostState_Level10",
    .start = &kStart,
    .build = &kBuild,
    .bonus = &kBonus,
    .multiplierColor = Color{0.1, 0.1, 0.4},
};

}  // namespace

PostStateLow_Level10::PostStateLow_Level10(LookStage& stage) : Look(stage, kStyle) {}

void PostStateLow_Level10::UpdateBuild() {
    PutWindAnywhereOnCircle();
    // Intensity 0 gives 10, 0.5 gives 55 and 1 gives 100.
    WindDeck().SetFrequency(kCalmFrequency + (kPeakFrequency - kCalmFrequency) * Intensity());
}

void PostStateLow_Level10::UpdateBonus() {
    PutWindAnywhereOnCircle();
    // There is no calm floor here: intensity 0.5 gives 50, and 0 gives 0.
    WindDeck().SetFrequency(kPeakFrequency * Intensity());
}

}  // namespace lumenfold
