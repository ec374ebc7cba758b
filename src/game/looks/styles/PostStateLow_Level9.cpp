/*
 * Surrounds the ring with a crown of 36 arc segments whose lengths and colours follow a travelling
 * sine wave. Each phase makes its own batch on entry and replaces the pointer, so the updates
 * shape the newest crown. The updates differ only in the wave they describe, and one shared
 * routine turns that wave into radii and colours. Time and the smoothed audio level carry over
 * from one update to the next until a reset clears them.
 */
#include "game/looks/styles/PostStateLow_Level9.h"

#include <array>
#include <cmath>

#include "base/Math.h"
#include "game/Constants.h"
#include "game/looks/styles/EffectPaths.h"
#include "game/scene/Scene.h"

namespace lumenfold {
namespace {

using enum native::DrawMode;

constexpr Color kGreen{0.0, 0.5, 0.0};
constexpr Color kScoreGlow{0.0, 0.6, 0.2};
constexpr PhasePalette kPalette{
    .Color1 = kGreen, .Color2 = {0.0, 0.4, 0.3}, .Color3 = {0.0, 0.3, 0.0}};

constexpr int mNumArcShapes = 36;
/// In radians: between two segments, and from the wave's phase in one to that in the next.
constexpr double kSegmentGap = 0.1;
constexpr double kWaveStep = 0.5;
/// In ring radii.
constexpr double kSegmentFoot = 1.02;

constexpr GoodHitStyle kGoodHit = TintedGoodHit(SpawnPurpleStars, {0.1, 0.9, 0.2});

// The bonus passes no box, and its update places the wind on a circle instead.
constexpr WindStyle TealWind(std::optional<WindBox> box, double speed, double spread,
                             double frequency) {
    return {.color = {0.0, 0.6, 0.6},
            .box = box,
            .pointWidth = 5.0,
            .direction = {{0.0, 0.0, 1000.0}, speed, spread},
            .frequency = frequency};
}

constexpr PhaseStyle kStart{
    .palette = kPalette,
    .wind = TealWind(WindBox::OverArea(-100.0), 100.0, 0.1, 20.0),
    .goodHit = &kGoodHit,
    .selectsAccumLayer = true,
    .fingers = FingerStyle{kSoftGlowFingers},
    .glowRing = kGreen,
    .scoreGlow = ScoreGlowStyle{kScoreGlow, 1.0},
};

constexpr std::array kBuildDecorations{Decoration{kRingBuild, kGreen}};

constexpr PhaseStyle kBuild{
    .palette = kPalette,
    .wind = TealWind(WindBox::OverArea(-100.0), 300.0, 0.15, 50.0),
    .goodHit = &kGoodHit,
    .decorations = kBuildDecorations,
    .fingers = FingerStyle{kSoftGlowFingers},
    .glowRing = kGreen,
    .scoreGlow = ScoreGlowStyle{kScoreGlow, 1.5},
};

constexpr std::array kBonusDecorations{
    Decoration{kRingShockwave, kGreen},
    Decoration{kRingBurstEmbers, kGreen},
    Decoration{kRingFlash, kGreen},
};

constexpr PhaseStyle kBonus{
    .palette = kPalette,
    .wind = TealWind(std::nullopt, 600.0, 0.2, 50.0),
    .goodHit = &kGoodHit,
    .decorations = kBonusDecorations,
    .fingers = FingerStyle{kSoftGlowFingers},
    .glowRing = kGreen,
    .scoreGlow = ScoreGlowStyle{kScoreGlow, 2.0},
};

constexpr LookStyle kStyle{
    .name = "PostState_Level9",
    .start = &kStart,
    .build = &kBuild,
    .bonus = &kBonus,
    .multiplierColor = Color{0.0, 0.3, 0.0},
};

}  // namespace

PostStateLow_Level9::PostStateLow_Level9(LookStage& stage) : Look(stage, kStyle) {}

void PostStateLow_Level9::Reset() {
    totalTime = 0.0;
    audioSmoothed = 0.0;
}

void PostStateLow_Level9::UpdateStart() {
    // The length factor runs from -0.1 to 0.9, so the segments reach between 1.08 and 1.28 times
    // their inner radius.
    RollWave({.phase = totalTime, .middle = 0.4, .base = 1.1, .depth = 0.2});
}

void PostStateLow_Level9::UpdateBuild() {
    // The old level goes in and the new one is stored, so this belongs in the update once: a
    // second call would smooth twice.
    audioSmoothed = SmoothAudio(audioSmoothed);
    // At full Intensity the phase is 6 * totalTime, the rate that the bonus uses. Loud audio then
    // pulls the base down: a level of 0.04 gives 0.9, so the shortest segments end inside their
    // foot while the longest reach 1.5.
    RollWave({.phase = totalTime * (1.0 + 5.0 * Intensity()),
              .middle = 0.5,
              .base = 1.1 - 5.0 * audioSmoothed * Intensity(),
              .depth = Math::lerp(0.2, 0.6, Intensity())});
}

void PostStateLow_Level9::UpdateBonus() {
    PutWindAnywhereOnCircle();
    // With Pulse at 1 the depth is 0 and the crown is level at 1.1. As Pulse falls to 0 the
    // longest segments grow to 2.1.
    RollWave({.phase = 6.0 * totalTime, .middle = 0.5, .base = 1.1, .depth = 1.0 - Pulse()});
}

void PostStateLow_Level9::MakeSegments() {
    constexpr double kPitch = Math::twoPi / mNumArcShapes;
    ZelShapes& shapes = mStage.scene.shapes;
    shapes.SetPropLayer(&mStage.scene.renderer.mGameLayer);
    mArcShapeBatch = shapes.CreateNewShapeBatch(DrawModeArc, mNumArcShapes);
    for (int index = 1; index <= mNumArcShapes; ++index) {
        // Gives uneven lengths between 1.2 and 1.6 ring radii that are the same each time, as no
        // random number is drawn. They last until the first RollWave.
        const double raggedness = 0.5 * std::sin(4.0 * index) + 0.5;
        mArcShapeBatch->SetBatchIndex(index);
        mArcShapeBatch->SetType(DrawModeArc, 1);
        mArcShapeBatch->SetColor(mStage.constants.Color1);
        mArcShapeBatch->SetPosition({0.0, 0.0, -15.0});
        // The pitch is about 0.175 radians, of which the gap takes 0.1, so a segment covers about
        // 0.075. More segments would need a smaller gap: from 63 on, the pitch is below 0.1 and
        // the end would come before the start.
        mArcShapeBatch->SetArcRadians(index * kPitch, (index + 1) * kPitch - kSegmentGap);
        mArcShapeBatch->SetRadii(RingRadius(), RingRadius() * (1.2 + 0.4 * raggedness));
    }
}

void PostStateLow_Level9::RollWave(const Wave& wave) const {
    const double foot = kSegmentFoot * RingRadius();
    const Color shortColor = mStage.constants.Color1;
    const Color longColor = mStage.constants.Color2.scaled(2.0);
    for (int index = 1; index <= mNumArcShapes; ++index) {
        // Neighbours are half a radian apart, which puts nearly three waves round the crown. A
        // growing phase moves the crests towards lower indices.
        const double length = 0.5 * std::sin(kWaveStep * index + wave.phase) + wave.middle;
        mArcShapeBatch->SetBatchIndex(index);
        mArcShapeBatch->SetRadii(foot, foot * (wave.base + wave.depth * length));
        // The same factor sets length and colour, so the longest segments come closest to the
        // second colour. Alpha is set last, so that neither the scaling nor the blend can change
        // it.
        mArcShapeBatch->SetColor(Math::lerp(shortColor, longColor, length).withAlpha(1.0));
    }
}

}  // namespace lumenfold
