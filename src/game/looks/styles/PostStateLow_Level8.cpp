/*
 * Draws nested diamonds that swing as a fan during the build, and scattered ones that flash with
 * the heartbeat in the bonus, beside one large spinning diamond. The start phase has no code of
 * its own and rests on its style alone. Build and bonus each make a new batch and store it in the
 * same pointer, so the updates work on the latest one. A batch is edited by selecting an index,
 * counted from 1, and then calling setters, so the selection has to come before the helpers that
 * size or place a diamond.
 */
#include "game/looks/styles/PostStateLow_Level8.h"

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

constexpr Color kGold{0.9, 0.8, 0.1};
constexpr Color kAzure{0.1, 0.5, 0.9};
constexpr Color kWindColor{0.4, 0.2, 0.05};
constexpr Color kGridColor{0.0, 0.05, 0.1};
constexpr Color kScoreGlow{0.6, 0.6, 0.0};
constexpr PhasePalette kPalette{.Color1 = {0.8, 0.4, 0.1}, .Color2 = kGold, .Color3 = kAzure};

constexpr WindDirection kWindDirection{{0.0, 0.0, 500.0}, 200.0, 0.1};
// Shared by the build style and UpdateBuild, so that the fade starts from the frequency the style
// gives.
constexpr double kBuildWindFrequency = 200.0;

constexpr int mNumDiamondShapes = 15;
constexpr double kDiamondZ = -20.0;
/// In ring radii. The gaps of the fan are as wide as its bands.
constexpr double kFanStart = 1.5;
constexpr double kFanBand = 0.07;
constexpr double kFanSwingDegrees = 16.0;
/// The radians by which each diamond's swing lags behind that of the one inside it.
constexpr double kFanLag = 0.25;
/// In degrees a second, at the top of a beat.
constexpr double kMainDiamondSpin = 200.0;

constexpr GoodHitStyle kGoodHit = TintedGoodHit(SpawnBubbleChamber, kAzure);

constexpr PhaseStyle kStart{
    .palette = kPalette,
    .grid =
        GridStyle{.color = kGridColor, .pointWidth = 3.0, .springK = 2.0, .springDampen = 0.002},
    .wind = WindStyle{.color = kWindColor,
                      .box = WindBox::OverArea(-10.0),
                      .pointWidth = 3.0,
                      .direction = kWindDirection,
                      .frequency = 100.0},
    .goodHit = &kGoodHit,
    .fingers = FingerStyle{kSoftGlowFingers, Color{0.4, 0.7, 0.9}},
};

constexpr std::array kBuildDecorations{Decoration{kRingBuild, kGold}};

constexpr PhaseStyle kBuild{
    .palette = kPalette,
    .grid =
        GridStyle{.color = kGridColor, .pointWidth = 3.0, .springK = 1.0, .springDampen = 0.002},
    .wind = WindStyle{.isOn = false,
                      .color = kWindColor,
                      .box = WindBox::OverArea(-100.0),
                      .pointWidth = 10.0,
                      .direction = kWindDirection,
                      .frequency = kBuildWindFrequency},
    .goodHit = &kGoodHit,
    .decorations = kBuildDecorations,
    .glowRing = Color{0.8, 0.4, 0.05},
    .scoreGlow = ScoreGlowStyle{kScoreGlow, 1.5},
};

constexpr std::array kBonusDecorations{
    Decoration{kRingShockwave, kGold},
    Decoration{kRingBurstEmbers, kGold},
    Decoration{kRingFlash, kGold},
};

constexpr PhaseStyle kBonus{
    .palette = kPalette,
    .goodHit = &kGoodHit,
    .decorations = kBonusDecorations,
    .glowRing = Color{1.0, 0.5, 0.1},
    .scoreGlow = ScoreGlowStyle{kScoreGlow, 2.0},
};

constexpr LookStyle kStyle{
    .name = "PostState_Level8",
    .start = &kStart,
    .build = &kBuild,
    .bonus = &kBonus,
    .multiplierColor = Color{0.1, 0.5, 0.9},
};

}  // namespace

PostStateLow_Level8::PostStateLow_Level8(LookStage& stage) : Look(stage, kStyle) {}

void PostStateLow_Level8::Build() {
    ZelShapes& shapes = mStage.scene.shapes;
    shapes.SetPropLayer(&mStage.scene.renderer.mGameLayer);
    mDiamondShapeBatch = shapes.CreateNewShapeBatch(DrawModeDiamond, mNumDiamondShapes);
    for (int index = 1; index <= mNumDiamondShapes; ++index) {
        // The cast keeps this from being a whole-number division, which would give 0 up to the
        // last diamond. The innermost colour is scaled by 14/15 and the outermost by 0.
        const double fade = static_cast<double>(index) / mNumDiamondShapes;
        mDiamondShapeBatch->SetBatchIndex(index);
        mDiamondShapeBatch->SetType(DrawModeDiamond, 1);
        mDiamondShapeBatch->SetColor(mStage.constants.Color1.scaled(1.0 - fade));
        mDiamondShapeBatch->SetPosition({0.0, 0.0, kDiamondZ});
        SetFanRadii(index, 0.0);
    }
}

void PostStateLow_Level8::Bonus() {
    ZelShapes& shapes = mStage.scene.shapes;
    shapes.SetPropLayer(&mStage.scene.renderer.mGameLayer);
    mMainDiamond = shapes.CreateNewShape();
    mMainDiamond->SetType(DrawModeDiamond, 1);
    mMainDiamond->SetColor(mStage.constants.Color1.scaled(0.2));
    mMainDiamond->SetPosition({0.0, 0.0, kDiamondZ});
    mMainDiamond->SetRadii(1.6 * RingRadius(), 1.9 * RingRadius());

    mDiamondShapeBatch = shapes.CreateNewShapeBatch(DrawModeDiamond, mNumDiamondShapes);
    for (int index = 1; index <= mNumDiamondShapes; ++index) {
        mDiamondShapeBatch->SetBatchIndex(index);
        mDiamondShapeBatch->SetType(DrawModeDiamond, 1);
        mDiamondShapeBatch->SetColor(mStage.constants.Color2);
        Scatter();
        // These radii last until the first bonus update, which either hides the diamond or gives
        // it a size from the heartbeat.
        mDiamondShapeBatch->SetRadii(0.0, 0.3 * RingRadius());
    }
}

void PostStateLow_Level8::UpdateBuild() {
    // Frequency and grid colour are worked out from the constants on each update, not from their
    // last values, so the fade follows Intensity and doesn't compound. At an Intensity of 0.25 the
    // frequency is 150.
    const double calm = 1.0 - Intensity();
    WindDeck().SetFrequency(kBuildWindFrequency * calm);
    mStage.scene.grid.SetColor(kGridColor.scaled(calm));

    // The fan has come to rest three quarters through the build.
    const double distance = 3.0 * std::max(2.0 * calm - 0.5, 0.0);
    // The distance is 4.5 ring radii at an Intensity of 0, 1.5 at 0.5, and 0 from 0.75 on. The
    // swing goes on after the fan has closed.
    for (int index = 1; index <= mNumDiamondShapes; ++index) {
        // The outermost diamond has no phase added and the innermost has 14 * 0.25 = 3.5 radians,
        // so the motion runs outwards through the fan.
        const double swing = std::sin(totalTime + (mNumDiamondShapes - index) * kFanLag);
        mDiamondShapeBatch->SetBatchIndex(index);
        mDiamondShapeBatch->SetRotation({0.0, 0.0, kFanSwingDegrees * swing});
        SetFanRadii(index, distance);
    }
}

void PostStateLow_Level8::UpdateBonus() {
    PutWindAnywhereOnCircle();
    const double step = mStage.constants.FrameStep;
    // The cube keeps the size near its full 0.2 ring radii for much of the beat: a Heartbeat of 1
    // gives 0.2, 0.5 gives 0.1875, and 0 gives 0.1.
    const double size = 0.2 * RingRadius() * (1.0 - 0.5 * std::pow(1.0 - Heartbeat(), 3.0));
    const double currentHeartbeatDelta = Heartbeat() - lastHeartbeat;
    for (int index = 1; index <= mNumDiamondShapes; ++index) {
        mDiamondShapeBatch->SetBatchIndex(index);
        // Diamonds show only while the heartbeat falls. While it rises or holds still they stay
        // hidden and get a new place on each update, so the last of those places is the one where
        // they appear.
        if (currentHeartbeatDelta < 0.0) {
            const Vec3 place = mDiamondShapeBatch->GetPosition();
            // The step grows with the distance from the centre line and takes its sign from x, so
            // while Pulse is below 1 both sides move outwards, the far ones faster. The height
            // stays as it was.
            const double drift = place.x * (1.0 - Pulse()) * step;
            mDiamondShapeBatch->SetRadii(0.5 * size, size);
            mDiamondShapeBatch->SetPosition({place.x + drift, place.y, kDiamondZ});
        } else {
            mDiamondShapeBatch->SetRadii(0.0, 0.0);
            Scatter();
        }
    }
    // This has to follow the loop and the difference above, or the difference would be 0 and the
    // diamonds would never show.
    lastHeartbeat = Heartbeat();

    // The shape itself holds the running angle, so no field is needed. With Pulse at 1 and a step
    // of 0.01 it turns by 2 degrees.
    const double angle = mMainDiamond->GetRotation().z - kMainDiamondSpin * Pulse() * step;
    mMainDiamond->SetRotation({0.0, 0.0, angle});
}

void PostStateLow_Level8::SetFanRadii(int index, double distance) const {
    // At rest the first band runs from 1.5 to 1.57 ring radii, the second from 1.64 to 1.71, and
    // the fifteenth from 3.46 to 3.53.
    const double inner = distance + kFanStart + (index - 1) * 2.0 * kFanBand;
    mDiamondShapeBatch->SetRadii(inner * RingRadius(), (inner + kFanBand) * RingRadius());
}

void PostStateLow_Level8::Scatter() {
    const double halfWidth = mStage.constants.ValidDrawHalfWidth;
    const double halfHeight = mStage.constants.ValidDrawHalfHeight;
    double x = RandomWhole(-halfWidth, halfWidth);
    // Only x is tested, so the strip above and below the ring stays free as well. With a ring
    // radius of 200 and a half width of 500, a draw of -150 is replaced by one from 200 to 500.
    // The half width has to be larger than the ring radius for that range to hold.
    if (std::abs(x) < RingRadius()) {
        x = RandomWhole(RingRadius(), halfWidth);
    }
    mDiamondShapeBatch->SetPosition({x, RandomWhole(-halfHeight, halfHeight), kDiamondZ});
}

}  // namespace lumenfold
