#include "game/play/ring/GameRing.h"

#include "base/Math.h"
#include "game/Constants.h"
#include "game/music/AudioManager.h"
#include "game/play/score/ScoreRules.h"
#include "game/scene/Stage.h"

namespace lumenfold {
namespace {

constexpr int kSides = 64;

// As shares of the drawing height.
constexpr double kRadius = 0.35;
/// How far each unit of pen width pushes the flavour rings apart.
constexpr double kFlavorScalar = 0.00075;
/// From the ring to the first intensity ring, at intensity 0.
constexpr double kIntensityRingStart = 0.6;

// In ring radii.
constexpr double kFlavorWidth = 0.008;
/// The distance that a stick can move its input in a second.
constexpr double kInputSpeedLimit = 5.0;

/// Before the first update, in world units.
constexpr double kInitialFlavorWidth = 2.0;
/// The flavour rings breathe less outside a game.
constexpr double kIntroBreath = 0.75;
// By how many times their own the flavour rings' radius and width are larger as the pre-intro
// begins.
constexpr double kPreIntroMaxScale = 3.0;
constexpr double kPreIntroMaxWidth = 20.0;

struct FlavorRing {
    /// Its way from the ring with the beat; a negative one leads inward.
    double offset;
    /// Degrees a second in the pre-intro.
    Vec3 tumble;
};

constexpr std::array kFlavorRings{
    FlavorRing{.offset = -1.5, .tumble = {-125.0, 0.0, 0.0}},
    FlavorRing{.offset = 4.5, .tumble = {0.0, 110.0, 0.0}},
    FlavorRing{.offset = -4.0, .tumble = {75.0, 165.0, 0.0}},
};

/// Each intensity ring is so many times as far out, and as thick, as the first.
constexpr std::array kIntensityScales{1.0, 4.0, 16.0};

// The edges of the clock, in thin rings inward from the ring.
constexpr double kClockInnerEdge = 5.5;
constexpr double kClockOuterEdge = 2.5;

constexpr std::string_view kMusicCategory = "music";

}  // namespace

GameRing::GameRing(const Dependencies& uses)
    : mConstants(uses.constants),
      mStage(uses.stage),
      mAudio(uses.audio),
      mScore(uses.score),
      mClock(mConstants) {}

void GameRing::Init() {
    DetermineSize();
    mRingBatchProp.setDeck(&mStage.mShapeDeck);
    mRingBatchProp.SetNumShapes(mMainRingId);
    for (int id = 1; id <= mMainRingId; ++id) {
        Ring(id).SetNumSides(kSides);
        SetBand(id, mRadius, kInitialFlavorWidth);
    }
    UpdateIntensityRings(0.0);
    SetBand(mMainRingId, mRadius, mConstants.BasePenWidth);
    Ring(mMainRingId).SetVisible(false);
    mStage.mGameLayer.insertProp(mRingBatchProp);

    mClock.Init(mStage, kSides);
    mClock.SetRadii(mRadius, mRadius + mConstants.BasePenWidth);
}

void GameRing::DetermineSize() {
    mRadius = kRadius * mConstants.ValidDrawHeight;
    mFlavorRadius = mRadius;
    mFlavorWidth = kFlavorWidth * mRadius;
    mFlavorDrawWidth = mFlavorWidth;
    mConstants.GameRingRadius = mRadius;
    mConstants.MaxChargeDistanceStep = kInputSpeedLimit * mRadius;
}

void GameRing::UpdateSize() {
    DetermineSize();
    SizeMainAndFlavorRings();
    SizeIntensityRings(kIntensityRingStart * mConstants.ValidDrawHeight);
    mClock.SetRadii(mRadius - kFlavorScalar * mConstants.ValidDrawHeight, mRadius);
}

void GameRing::InitPreIntro(double duration) {
    Ring(mMainRingId).SetVisible(false);
    mPreIntroTimer = duration;
    mPreIntroDuration = duration;
    // Wound back, so that they come to lie flat just as the time runs out.
    mFlavorRotations = {};
    TurnFlavorRings(-duration);
    for (int i = 0; i < kRingsPerGroup; ++i) {
        Ring(kFirstFlavorRing + i).SetVisible(true);
    }
    UpdateIntensityRings(0.0);
    mAudio.SetCategoryVolume(kMusicCategory, 0.0);
}

void GameRing::UpdatePreIntro() {
    if (mPreIntroTimer > 0.0) {
        mPreIntroTimer -= mConstants.FrameStep;
        TurnFlavorRings(mConstants.FrameStep);
    } else {
        ClearFlavorRingRotations();
        MakeRingVisible();
    }
    const double timeLeft = mPreIntroTimer > 0.0 ? mPreIntroTimer / mPreIntroDuration : 0.0;
    mFlavorRadius = mRadius + kPreIntroMaxScale * mRadius * timeLeft;
    mFlavorDrawWidth = mFlavorWidth + kPreIntroMaxWidth * mFlavorWidth * timeLeft;
    mAudio.SetCategoryVolume(kMusicCategory, 1.0 - timeLeft);
}

void GameRing::ExitPreIntro() {
    ClearFlavorRingRotations();
    mAudio.SetCategoryVolume(kMusicCategory, 1.0);
}

void GameRing::ClearFlavorRingRotations() {
    mFlavorRotations = {};
    TurnFlavorRings(0.0);
}

void GameRing::TurnFlavorRings(double seconds) {
    for (int i = 0; i < kRingsPerGroup; ++i) {
        mFlavorRotations[i] += kFlavorRings[i].tumble * seconds;
        Ring(kFirstFlavorRing + i).SetRotation(mFlavorRotations[i]);
    }
}

void GameRing::InitPost() {
    MakeRingVisible();
    mClock.SetVisible(false);
    SetDesiredRotation({}, 1.0);
    mCurrentRingRotation = {};
    ApplyRotation();
}

void GameRing::MakeRingTimerVisible(bool visible) {
    mClock.SetVisible(visible);
    mClock.Empty();
}

void GameRing::SetDesiredRotation(Vec3 rotation, double rate) {
    mDesiredRingRotation = rotation;
    mRingRotationInc = rate;
}

void GameRing::SetVisibilityTimer(bool visible, double delay) {
    mDesiredVisibility = visible;
    mVisibilityTimer = delay;
}

void GameRing::Update() {
    const Color color =
        mScore.IsScoreShowingWarning() ? mConstants.BadEffectColor : mConstants.Color1;
    for (int id = 1; id <= mMainRingId; ++id) {
        Ring(id).SetColor(color.withAlpha(1.0));
    }
    SizeMainAndFlavorRings();
    mClock.UpdateColor();
    mClock.SetRadii(mRadius - kClockInnerEdge * mFlavorDrawWidth,
                    mRadius - kClockOuterEdge * mFlavorDrawWidth);
    UpdateVisibility();
}

void GameRing::UpdateVisibility() {
    if (mVisibilityTimer <= 0.0) {
        return;
    }
    mVisibilityTimer -= mConstants.FrameStep;
    if (mVisibilityTimer <= 0.0) {
        mClock.SetVisible(mDesiredVisibility);
        ShowRings(mDesiredVisibility);
    }
}

void GameRing::UpdateRotation() {
    const double step = mRingRotationInc * mConstants.FrameStep;
    for (double Vec3::*axis : {&Vec3::x, &Vec3::y, &Vec3::z}) {
        mCurrentRingRotation.*axis =
            Math::approach(mCurrentRingRotation.*axis, mDesiredRingRotation.*axis, step);
    }
    ApplyRotation();
}

void GameRing::ApplyRotation() {
    for (int id = 1; id <= mMainRingId; ++id) {
        Ring(id).SetRotation(mCurrentRingRotation);
    }
    mClock.SetRotation(mCurrentRingRotation);
}

void GameRing::UpdateIntensityRings(double ratio) {
    SizeIntensityRings((1.0 - ratio) * kIntensityRingStart * mConstants.ValidDrawHeight);
    for (int i = 0; i < kRingsPerGroup; ++i) {
        Ring(kFirstIntensityRing + i).SetVisible(ratio != 0.0);
    }
}

void GameRing::SizeIntensityRings(double distance) {
    for (int i = 0; i < kRingsPerGroup; ++i) {
        const double scale = kIntensityScales[i];
        SetBand(kFirstIntensityRing + i, mRadius + scale * distance, scale * mFlavorDrawWidth);
    }
}

void GameRing::SizeMainAndFlavorRings() {
    const double pen = mConstants.BasePenWidth;
    SetBand(mMainRingId, mRadius, pen);

    const double depth = mConstants.ColorMode == ColorModeIntro ? kIntroBreath : 1.0;
    const double breath = pen * kFlavorScalar * mConstants.ValidDrawHeight * depth;
    for (int i = 0; i < kRingsPerGroup; ++i) {
        SetBand(kFirstFlavorRing + i, mFlavorRadius + breath * kFlavorRings[i].offset,
                mFlavorDrawWidth);
    }
}

void GameRing::ShowRings(bool visible) {
    for (int id = 1; id <= mMainRingId; ++id) {
        Ring(id).SetVisible(visible);
    }
}

void GameRing::SetBand(int id, double inner, double thickness) {
    Ring(id).SetRadii(inner, inner + thickness);
}

native::ShapeProp& GameRing::Ring(int id) {
    mRingBatchProp.SetBatchIndex(id);
    return mRingBatchProp;
}

}  // namespace lumenfold
