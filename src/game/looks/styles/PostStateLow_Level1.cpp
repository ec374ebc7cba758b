/*
 * Describes a look as constant tables and adds one moving part. kStyle points to three phase
 * styles, which share one good-hit style and have their own decorations. UpdateStart makes the
 * grid of the start phase brighter, its points wider and its springs stiffer as the music grows,
 * and Reset clears the smoothed level that it carries from pass to pass.
 */
#include "game/looks/styles/PostStateLow_Level1.h"

#include <array>

#include "game/looks/styles/EffectPaths.h"
#include "game/scene/Scene.h"

namespace lumenfold {
namespace {

constexpr Color kOrange{0.9, 0.5, 0.1};
constexpr Color kRust{0.9, 0.25, 0.05};
constexpr Color kPurple{0.4, 0.11, 0.6};
constexpr Color kTeal{0.2, 0.6, 0.65};
constexpr Color kEmber{1.2, 0.7, 0.1};
constexpr Color kRingGlow{1.0, 0.4, 0.0};
constexpr Color kScoreGlow{0.75, 0.2, 0.1};
constexpr Color kDarkGrid{0.02, 0.01, 0.03};

constexpr std::string_view kSquares = "Effects/Particles/Backgrounds/Squares.particles";

constexpr GoodHitStyle kGoodHit =
    TintedGoodHit(SpawnBubbleChamber, {0.4, 0.2, 0.65}, {.priority = ParticlePriorityHigh});

constexpr std::array kStartDecorations{Decoration{kBlinkingStars, kPurple, -10.0}};

constexpr PhaseStyle kStart{
    .palette = {.Color1 = kOrange, .Color2 = kRust, .Color3 = kPurple},
    .grid = GridStyle{.color = kDarkGrid, .pointWidth = 2.0, .springK = 1.0, .springDampen = 0.008},
    .goodHit = &kGoodHit,
    .decorations = kStartDecorations,
    .glowRing = kRingGlow,
    .scoreGlow = ScoreGlowStyle{kScoreGlow, 1.0},
};

constexpr std::array kBuildDecorations{
    Decoration{kSquares, Color{0.2, 0.2, 0.7}},
    Decoration{kRingBuild, kEmber},
};

// The palette is taken from the start, so a change of colours there changes this phase too.
constexpr PhaseStyle kBuild{
    .palette = kStart.palette,
    .grid =
        GridStyle{
            .color = {0.4, 0.2, 0.65}, .pointWidth = 1.0, .springK = 10.0, .springDampen = 0.125},
    .goodHit = &kGoodHit,
    .decorations = kBuildDecorations,
    .glowRing = kRingGlow,
    .scoreGlow = ScoreGlowStyle{kScoreGlow, 1.5},
};

constexpr std::array kBonusDecorations{
    Decoration{kSquares, kTeal},
    Decoration{kRingShockwave, kEmber},
    Decoration{kRingBurstEmbers, kEmber},
    Decoration{kRingFlash, kEmber},
};

constexpr PhaseStyle kBonus{
    .palette = {.Color1 = kOrange, .Color2 = kRust, .Color3 = kTeal},
    .grid = GridStyle{.color = kTeal, .pointWidth = 1.0, .springK = 1.0, .springDampen = 0.002},
    .goodHit = &kGoodHit,
    .decorations = kBonusDecorations,
    .glowRing = kRingGlow,
    .scoreGlow = ScoreGlowStyle{kScoreGlow, 2.0},
};

constexpr LookStyle kStyle{
    .name = "PostState_Level1",
    .start = &kStart,
    .build = &kBuild,
    .bonus = &kBonus,
    .multiplierColor = Color{0.4, 0.11, 0.6},
};

}  // namespace

PostStateLow_Level1::PostStateLow_Level1(LookStage& stage) : Look(stage, kStyle) {}

void PostStateLow_Level1::UpdateStart() {
    // The last result goes back in, so a second call in the same pass would smooth twice.
    audioSmoothed = SmoothAudio(audioSmoothed);
    const double glow = 0.02 * Intensity();
    Grid& grid = mStage.scene.grid;
    // Blue gains the most: at intensity 1 glow is 0.02, and the grid goes from (0.02, 0.01, 0.03)
    // to (0.03, 0.03, 0.07).
    grid.SetColor({kDarkGrid.r + 0.5 * glow, kDarkGrid.g + glow, kDarkGrid.b + 2.0 * glow});
    // The added 1 is the width at a level of 0; a level of 0.05 gives 6.
    grid.Deck().SetPointWidth(100.0 * audioSmoothed + 1.0);
    // Intensity 0 gives 0.5, and 1 gives the springK of 1 that kStart has.
    grid.Deck().SetSpringK(0.5 + 0.5 * Intensity());
}

}  // namespace lumenfold
