/*
 * Draws a grey look on white in which diamonds fly from both sides to the middle, with a wind that
 * changes edges and, in the bonus, an arc that spreads as the beat fades. Start, Build and Bonus
 * create the shapes and must run before the matching update, which uses the handles without a
 * test. In the updates MoveDiamond selects a diamond, moves it and returns its size, and the
 * setters after it act on that same diamond.
 */
#include "game/looks/styles/PostStateLow_Level6.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "base/Math.h"
#include "game/Constants.h"
#include "game/looks/styles/EffectPaths.h"
#include "game/scene/Scene.h"

namespace lumenfold {
namespace {

using enum native::DrawMode;

constexpr Color kGrey{0.5, 0.5, 0.5};
constexpr Color kPeach{1.0, 0.6, 0.3};
constexpr Color kOrange{0.9, 0.5, 0.1};

/// On each side. The right ones come first in the batch.
constexpr int mNumDiamondShapes = 10;
constexpr int kDiamondCount = 2 * mNumDiamondShapes;
/// In ring radii.
constexpr double kDiamondRadius = 0.15;
/// The share of a hollow diamond's radius that is empty.
constexpr double kHollowShare = 0.75;
constexpr double kCalmSpeed = 100.0;
constexpr double kPeakSpeed = 400.0;
/// The units a pass by which each diamond outruns the one before it.
constexpr double kDrift = 0.2;
/// In half heights and half widths of the drawing area.
constexpr double kLaneSpread = 0.3;
// Above 1, so a diamond starts again outside the area: a half width of 500 gives 600.
constexpr double kRestartDistance = 1.2;

constexpr double kWindZ = 100.0;
// Points to negative z from a box at 100, the reverse of the other looks.
constexpr Vec3 kAway{0.0, 0.0, -1000.0};

constexpr GoodHitStyle kGoodHit =
    TintedGoodHit(SpawnBubbleChamberAlphaBlend, kGrey,
                  {.path = kBlipFlareAlphaBlend, .layer = EffectLayer::Accumulation});

constexpr PhaseStyle Phase(const GoodHitStyle* goodHit, std::span<const Decoration> decorations) {
    return {
        .palette = {.BGColor = kWhite,
                    .Color1 = {0.4, 0.4, 0.4},
                    .Color2 = kGrey,
                    .Color3 = {0.8, 0.8, 0.8},
                    .SpecialColor = kGrey},
        .wind = WindStyle{.layer = WindLayer::Background,
                          .color = {0.1, 0.1, 0.1},
                          .box = WindBox::OverArea(kWindZ),
                          .pointWidth = 200.0,
                          .direction = {kAway, 400.0, 0.2},
                          .frequency = 50.0},
        .goodHit = goodHit,
        .decorations = decorations,
        .fingers = FingerStyle{"Effects/Particles/Fingers/OrangeDots.particles"},
    };
}

constexpr std::array kBuildDecorations{Decoration{kRingBuildAlpha, kBlack}};
constexpr std::array kBonusDecorations{
    Decoration{kRingShockwaveAlpha, kBlack},
    Decoration{kRingBurstEmbersAlpha, kBlack},
    Decoration{kRingFlashAlpha, kBlack},
};

constexpr PhaseStyle kStart = Phase(&kGoodHit, {});
constexpr PhaseStyle kBuild = Phase(&kGoodHit, kBuildDecorations);
constexpr PhaseStyle kBonus = Phase(nullptr, kBonusDecorations);

// Indexes start at 1: 1 to 10 give 1, the right side, and 11 to 20 give -1.
constexpr double SideOf(int index) {
    return index <= mNumDiamondShapes ? 1.0 : -1.0;
}

constexpr LookStyle kStyle{
    .name = "PostState_Level6",
    .start = &kStart,
    .build = &kBuild,
    .bonus = &kBonus,
    .multiplierColor = Color{0.8, 0.8, 0.8},
};

}  // namespace

PostStateLow_Level6::PostStateLow_Level6(LookStage& stage) : Look(stage, kStyle) {}

void PostStateLow_Level6::Start() {
    // Chosen before the shapes are created, as in Bonus; Build relies on the layer already set.
    mStage.scene.shapes.SetPropLayer(&mStage.scene.renderer.mBackgroundLayer);
    MakeDiamonds(kPeach);
}

void PostStateLow_Level6::Build() {
    MakeDiamonds(kPeach);
}

void PostStateLow_Level6::Bonus() {
    mStage.scene.shapes.SetPropLayer(&mStage.scene.renderer.mBackgroundLayer);
    mArcShape = mStage.scene.shapes.CreateNewShape();
    mArcShape->SetType(DrawModeArc, 64);
    mArcShape->SetColor(mStage.constants.Color1);
    mArcShape->SetPosition({0.0, 0.0, -15.0});
    mArcShape->SetArcRadians(0.0, Math::twoPi);
    // Equal radii hide the arc until ExpandArc opens it.
    mArcShape->SetRadii(RingRadius(), RingRadius());
    MakeDiamonds(kOrange);
}

void PostStateLow_Level6::UpdateStart() {
    FlipWind();
    for (int index = 1; index <= kDiamondCount; ++index) {
        const double size = MoveDiamond(index, kCalmSpeed);
        // The pulse fills the diamonds: at 1 the inner radius is 0, and at 0 it is three quarters
        // of the outer.
        SetDiamondRadii(size * (1.0 - Pulse()), size);
    }
}

void PostStateLow_Level6::UpdateBuild() {
    FlipWind();
    mStage.SetWindDirection({kAway, 800.0, 0.3});
    WindDeck().SetFrequency(100.0);
    WindDeck().SetPointWidth(140.0 + 20.0 * Heartbeat());

    // The sixth power holds the spin back until the music nears its peak: 0.5 gives about 0.016
    // and 0.9 about 0.53.
    const double spin = totalTime * std::pow(Intensity(), 6.0);
    for (int index = 1; index <= kDiamondCount; ++index) {
        const double size = MoveDiamond(index, Math::lerp(kCalmSpeed, kPeakSpeed, Intensity()));
        // SideOf turns the two sides in opposite ways, and higher indexes turn faster: the factor
        // is 85 for the first and 180 for the last.
        mDiamondShapeBatch->SetRotation({0.0, 0.0, -SideOf(index) * spin * (80.0 + 5.0 * index)});
        SetDiamondRadii(size * (1.0 - Pulse()), size);
    }
}

void PostStateLow_Level6::UpdateBonus() {
    FlipWind();
    mStage.SetWindDirection({kAway, 1500.0, 0.4});
    WindDeck().SetFrequency(100.0);
    WindDeck().SetPointWidth(60.0 + 40.0 * Heartbeat());
    ExpandArc();

    const double calm = 1.0 - Pulse();
    for (int index = 1; index <= kDiamondCount; ++index) {
        const double size = MoveDiamond(index, kPeakSpeed * 3.0 * Pulse());
        // At full size this is (1, 0.7, 0.5) without a pulse, and white at a pulse of 1.
        mDiamondShapeBatch->SetColor({1.0, 1.0 - 0.3 * size * calm, 1.0 - 0.5 * size * calm});
        SetDiamondRadii(size * calm, size * (1.0 + calm));
    }
}

void PostStateLow_Level6::MakeDiamonds(Color color) {
    const double radius = kDiamondRadius * RingRadius();
    mDiamondRadii = {.inner = kHollowShare * radius, .outer = radius};
    mDiamondShapeBatch = mStage.scene.shapes.CreateNewShapeBatch(DrawModeDiamond, kDiamondCount);
    for (int index = 1; index <= kDiamondCount; ++index) {
        const double y = RandomLane();
        const double x = SideOf(index) * RandomWhole(0.0, mStage.constants.ValidDrawHalfWidth);
        // Selects the diamond that the setters below act on, so it must come first.
        mDiamondShapeBatch->SetBatchIndex(index);
        mDiamondShapeBatch->SetType(DrawModeDiamond, 1);
        mDiamondShapeBatch->SetColor(color);
        mDiamondShapeBatch->SetPosition({x, y, -20.0});
        SetDiamondRadii(1.0, 1.0);
    }
}

// Works in distance from the middle, so that one sum serves both sides. For index 11 at x -300,
// with speed 100 and a FrameStep of 0.02, the distance is 300 - 2 - 2.2 = 295.8, and x becomes
// -295.8. Below 0 the diamond starts again outside in a new lane.
double PostStateLow_Level6::MoveDiamond(int index, double speed) {
    const double halfWidth = mStage.constants.ValidDrawHalfWidth;
    mDiamondShapeBatch->SetBatchIndex(index);
    Vec3 place = mDiamondShapeBatch->GetPosition();
    double distance = SideOf(index) * place.x - speed * mStage.constants.FrameStep - kDrift * index;
    if (distance < 0.0) {
        distance = kRestartDistance * halfWidth;
        place.y = RandomLane();
    }
    place.x = SideOf(index) * distance;
    mDiamondShapeBatch->SetPosition(place);
    // Full size in the outer half of the way, then shrinking toward the middle: with a half width
    // of 500, a distance of 100 gives 0.4.
    return std::min(2.0 * distance / halfWidth, 1.0);
}

void PostStateLow_Level6::SetDiamondRadii(double innerScale, double outerScale) const {
    mDiamondShapeBatch->SetRadii(mDiamondRadii.inner * innerScale,
                                 mDiamondRadii.outer * outerScale);
}

double PostStateLow_Level6::RandomLane() {
    const double spread = kLaneSpread * mStage.constants.ValidDrawHalfHeight;
    return RandomWhole(-spread, spread);
}

void PostStateLow_Level6::FlipWind() {
    // Both corners share y and z, so the box is a line. The sign of y changes on each call, so one
    // wind serves two opposite edges.
    mStage.SetWindBox({.corner = {-2.0, flipHack, kWindZ},
                       .oppositeCorner = {2.0, flipHack, kWindZ},
                       .followsArea = true});
    flipHack = -flipHack;
}

void PostStateLow_Level6::ExpandArc() {
    const double radius = RingRadius();
    // The band shows only while the heartbeat falls. At 0.75 growth is 0.5, so a ring radius of
    // 100 gives radii of 150 and 160.
    if (Heartbeat() < lastHeartbeat) {
        const double growth = 2.0 * (1.0 - Heartbeat());
        mArcShape->SetRadii(radius * (1.0 + growth), radius * (1.1 + growth));
        mArcShape->SetColor(kOrange);
    } else {
        // A band without width shows nothing.
        mArcShape->SetRadii(10.0 * radius, 10.0 * radius);
    }
    // A second call in the same pass would find no fall and hide the arc.
    lastHeartbeat = Heartbeat();
}

}  // namespace lumenfold
