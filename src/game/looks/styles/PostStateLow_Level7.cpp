/*
 * Dresses one level in blue through three constant phase styles that differ in decorations and
 * glow strength, then animates it on top of them. The start phase works out the radius of the
 * charge field's orbit, which the later phases reuse, and entering build or bonus makes a fresh
 * set of arcs. Each update goes through a shared drift step for wind and charge field, and the
 * build and bonus updates then reshape the arcs, so those must exist by then.
 */
#include "game/looks/styles/PostStateLow_Level7.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "base/Math.h"
#include "game/Constants.h"
#include "game/looks/styles/EffectPaths.h"
#include "game/scene/Scene.h"

namespace lumenfold {
namespace {

constexpr Color kBlue{0.0, 0.3, 1.0};
constexpr Color kSkyBlue{0.1, 0.5, 1.0};
constexpr Color kPurple{0.4, 0.1, 0.7};

/// In widths of the drawing area.
constexpr double kOrbitRadius = 0.02;
/// In ring radii.
constexpr double kArcFoot = 1.02;

/// The burst at the score keeps the game's own colour.
constexpr GoodHitStyle kGoodHit{.recipe = SpawnBubbleChamber,
                                .goodEffectColor = Color{0.2, 0.3, 1.0}};

// Holds what the three phases share, so a change here reaches them all. The point width of 0 is
// only a starting value, since Drift sets it on each update. The wind direction lasts only through
// the start phase, because the build and bonus updates set their own.
constexpr PhaseStyle Phase(std::span<const Decoration> decorations, double bumpScale) {
    return {
        .palette = {.Color1 = kBlue, .Color2 = kSkyBlue, .Color3 = kPurple},
        .chargeField = ChargeFieldStyle{.color = kBlue.scaled(0.5),
                                        .restoreScalar = 3.0,
                                        .smallestWidth = 1.0,
                                        .largestWidth = 4.0},
        .wind = WindStyle{.color = kSkyBlue,
                          .box = WindBox::OverArea(-100.0),
                          .pointWidth = 0.0,
                          .direction = {{0.0, 0.0, 1000.0}, 400.0, 0.2},
                          .frequency = 300.0},
        .goodHit = &kGoodHit,
        .decorations = decorations,
        .glowRing = kBlue,
        .scoreGlow = ScoreGlowStyle{{0.0, 0.6, 1.0}, bumpScale},
    };
}

constexpr std::array kBuildDecorations{Decoration{kRingBuild, kBlue}};
constexpr std::array kBonusDecorations{
    Decoration{kRingShockwave, kBlue},
    Decoration{kRingBurstEmbers, kBlue},
    Decoration{kRingFlash, kBlue},
    Decoration{kBlinkingStars, kPurple, -10.0},
};

constexpr PhaseStyle kStart = Phase({}, 1.0);
constexpr PhaseStyle kBuild = Phase(kBuildDecorations, 1.5);
constexpr PhaseStyle kBonus = Phase(kBonusDecorations, 2.0);

constexpr LookStyle kStyle{
    .name = "PostState_Level7",
    .start = &kStart,
    .build = &kBuild,
    .bonus = &kBonus,
    .multiplierColor = Color{0.4, 0.1, 0.7},
};

}  // namespace

PostStateLow_Level7::PostStateLow_Level7(LookStage& stage) : Look(stage, kStyle) {}

// Build and bonus don't work this out again: without a start phase before them the offset stays 0
// and the charge field sits at the centre.
void PostStateLow_Level7::Start() {
    ChargeFieldOffset = kOrbitRadius * mStage.constants.ValidDrawWidth;
}

void PostStateLow_Level7::UpdateStart() {
    Drift(6.0 * Heartbeat());
}

void PostStateLow_Level7::UpdateBuild() {
    Drift(3.0 + 6.0 * Heartbeat());
    mStage.SetWindDirection({{0.0, 0.0, 1000.0}, 700.0, 0.3});
    // The arcs are thickest halfway through the build.
    SetArcRadii(kArcFoot, kArcFoot + std::min(Intensity(), 1.0 - Intensity()));
}

void PostStateLow_Level7::UpdateBonus() {
    Drift(6.0 + 12.0 * Heartbeat());
    mStage.SetWindDirection({{0.0, 0.0, 1000.0}, 1000.0, 0.4});
    SetArcAngles(0.15 * Pulse());
    SetArcRadii(kArcFoot, 1.1 + 0.8 * Pulse());
}

void PostStateLow_Level7::MakeArcs(double inner, double outer) {
    ZelShapes& shapes = mStage.scene.shapes;
    shapes.SetPropLayer(&mStage.scene.renderer.mGameLayer);
    for (ZelShape*& arc : mArcShapes) {
        arc = shapes.CreateNewShape();
        arc->SetType(native::DrawMode::DrawModeArc, 4);
        arc->SetColor(mStage.constants.Color1);
        arc->SetPosition({0.0, 0.0, -15.0});
    }
    SetArcAngles(0.0);
    SetArcRadii(inner, outer);
}

// The ring radius is read again on each call, so the arcs follow a ring that changes size.
void PostStateLow_Level7::SetArcRadii(double inner, double outer) const {
    for (ZelShape* arc : mArcShapes) {
        arc->SetRadii(inner * RingRadius(), outer * RingRadius());
    }
}

void PostStateLow_Level7::SetArcAngles(double inset) const {
    // The gaps are as wide as the arcs.
    constexpr double arcSize = Math::pi / mNumArcShapes;
    // An arc spans 22.5 degrees, so the first runs from 56.25 to 78.75 and the next starts at
    // 101.25. The eighth ends at 393.75, past a full turn, and the angles aren't wrapped.
    double start = 2.5 * arcSize;
    for (ZelShape* arc : mArcShapes) {
        arc->SetArcRadians(start + inset, start + arcSize - inset);
        start += 2.0 * arcSize;
    }
}

void PostStateLow_Level7::Drift(double windWidth) {
    PutWindAnywhereOnCircle();
    WindDeck().SetPointWidth(windWidth);
    // One orbit takes 2 pi of totalTime, whatever the phase.
    mStage.scene.chargeField.Prop().setLocation(ChargeFieldOffset * std::cos(totalTime),
                                                ChargeFieldOffset * std::sin(totalTime));
}

}  // namespace lumenfold
