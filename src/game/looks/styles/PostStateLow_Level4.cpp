/*
 * Builds three phases from one template and lets the updates move the wind and the audio ring.
 * Phase fills in what the phases share, and a Variation supplies what differs. The updates go
 * through BlowWind for the wind's place, width and direction, and through MoveAudioRing for the
 * ring's offset and scale, so for width, direction and scale the tables hold only starting values.
 */
#include "game/looks/styles/PostStateLow_Level4.h"

#include <array>
#include <cmath>

#include "game/looks/styles/EffectPaths.h"
#include "game/scene/Scene.h"

namespace lumenfold {
namespace {

constexpr Color kNavy{0.1, 0.1, 0.3};
constexpr Color kPurple{0.3, 0.1, 0.4};
constexpr Color kGlow{0.2, 0.4, 0.0};

// The breeze and the gale replace the direction in Phase, which has speed 400 and spread 0.2.
constexpr WindDirection kBreeze{{0.0, 0.0, 1000.0}, 300.0, 0.3};
constexpr WindDirection kGale{{0.0, 0.0, 1000.0}, 800.0, 0.5};

constexpr GoodHitStyle kGoodHit =
    TintedGoodHit(SpawnBubbleChamberAlphaBlend, kPurple, {.path = kBlipFlareAlphaBlend});

/// What sets the three phases apart.
struct Variation {
    double audioRingScale;
    bool selectsAccumLayer = false;
    // A view and not a copy, so the array must outlive the phase; the constants below have static
    // storage.
    std::span<const Decoration> decorations;
    double bumpScale;
};

// Members left out of a Variation take their defaults, so only the bonus sets selectsAccumLayer.
constexpr PhaseStyle Phase(const Variation& variation) {
    return {
        .palette = {.BGColor = {0.9, 0.8, 0.01},
                    .Color1 = kNavy,
                    .Color2 = kPurple,
                    .Color3 = {0.1, 0.5, 0.3}},
        .wind = WindStyle{.layer = WindLayer::Game,
                          .color = kNavy,
                          .box = WindBox::OverArea(-100.0),
                          .pointWidth = 2.0,
                          .direction = {{0.0, 0.0, 1000.0}, 400.0, 0.2},
                          .frequency = 300.0},
        .audioRing =
            AudioRingStyle{
                .scale = variation.audioRingScale, .maxScale = 1000.0, .color = {0.3, 0.1, 0.5}},
        .goodHit = &kGoodHit,
        .selectsAccumLayer = variation.selectsAccumLayer,
        .decorations = variation.decorations,
        .fingers = FingerStyle{"Effects/Particles/Fingers/PurpleRings.particles"},
        .glowRing = kGlow,
        .scoreGlow = ScoreGlowStyle{kGlow, variation.bumpScale},
    };
}

constexpr std::array kStartDecorations{
    Decoration{"Effects/Particles/Backgrounds/CloudsAlpha.particles", kPurple},
};
constexpr std::array kBuildDecorations{Decoration{kRingBuildAlpha, kPurple}};
constexpr std::array kBonusDecorations{
    Decoration{"Effects/Particles/Backgrounds/Magicalness.particles"},
    Decoration{kRingShockwaveAlpha, kPurple},
    Decoration{kRingBurstEmbersAlpha, kPurple},
    Decoration{kRingFlashAlpha, Color{1.0, 1.0, 0.5}},
};

constexpr PhaseStyle kStart =
    Phase({.audioRingScale = 0.1, .decorations = kStartDecorations, .bumpScale = 1.0});
constexpr PhaseStyle kBuild =
    Phase({.audioRingScale = 0.3, .decorations = kBuildDecorations, .bumpScale = 1.5});
constexpr PhaseStyle kBonus = Phase({.audioRingScale = 0.3,
                                     .selectsAccumLayer = true,
                                     .decorations = kBonusDecorations,
                                     .bumpScale = 2.0});

constexpr LookStyle kStyle{
    .name = "PostState_Level4",
    .start = &kStart,
    .build = &kBuild,
    .bonus = &kBonus,
    .multiplierColor = Color{0.1, 0.5, 0.3},
};

}  // namespace

PostStateLow_Level4::PostStateLow_Level4(LookStage& stage) : Look(stage, kStyle) {}

void PostStateLow_Level4::UpdateStart() {
    BlowWind(3.0, kBreeze);
    // The sine swings the offset between -1 and 1, with a full swing in about 31.4 units of
    // totalTime.
    MoveAudioRing(std::sin(0.2 * totalTime), 0.1 * Heartbeat());
}

void PostStateLow_Level4::UpdateBuild() {
    BlowWind(6.0, kGale);
    // The intensity multiplies the whole elapsed time, so a change in it also shifts the ring at
    // once: at totalTime 60, going from 0.5 to 0.6 moves the offset from 42 to 48.
    MoveAudioRing(totalTime * (0.2 + Intensity()), 0.5 * Heartbeat() + Intensity());
}

void PostStateLow_Level4::UpdateBonus() {
    // The width is 6 at a heartbeat of 0 and 14 at 1.
    BlowWind(6.0 + 8.0 * Heartbeat(), kGale);
    // The offset is held still here, and only the scale follows the beat.
    MoveAudioRing(0.25, 3.0 * Heartbeat());
}

void PostStateLow_Level4::BlowWind(double pointWidth, const WindDirection& direction) {
    PutWindAnywhereOnCircle();
    WindDeck().SetPointWidth(pointWidth);
    mStage.SetWindDirection(direction);
}

void PostStateLow_Level4::MoveAudioRing(double offset, double scale) const {
    mStage.scene.audioRing.SetRingOffset(offset);
    mStage.scene.audioRing.SetScale(scale);
}

}  // namespace lumenfold
