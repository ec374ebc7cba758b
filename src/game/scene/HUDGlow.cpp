#include "game/scene/HUDGlow.h"

#include "base/Math.h"
#include "game/Constants.h"

namespace lumenfold {
namespace {

/// The drawing area for which the measures below are given.
constexpr Vec2 kReferenceArea{1280.0, 720.0};
/// The upper outer corner of the right glow.
constexpr Vec2 kCorner{760.0, -418.0};
constexpr double kGlowHeight = 760.0;

/// The picture fades toward its inner side, and sooner at its top and bottom.
constexpr std::array<Vec2, 12> kHull{{{0.0, 0.0},
                                      {0.55, 0.0},
                                      {0.0, 0.06},
                                      {0.76, 0.06},
                                      {0.0, 0.25},
                                      {0.88, 0.25},
                                      {0.0, 0.75},
                                      {0.88, 0.75},
                                      {0.0, 0.94},
                                      {0.76, 0.94},
                                      {0.0, 1.0},
                                      {0.55, 1.0}}};

/// Turns the level of the music into widths of the picture.
constexpr double kAudioGain = 14.0;
/// The share of the way to the music's level that the pulse goes in a pass.
constexpr double kAudioEasing = 0.3;
/// The share of its resting width that a pulsing glow has in silence.
constexpr double kSilentWidth = 0.85;

}  // namespace

void HUDGlow::UpdateSize() {
    const double across = mConstants.ValidDrawWidth / kReferenceArea.x;
    const double down = mConstants.ValidDrawHeight / kReferenceArea.y;
    mScoreScale = {across, kGlowHeight / kImageSize * down};
    mScoreGlows.front().setLocation(-kCorner.x * across, kCorner.y * down);
    mScoreGlows.back().setLocation(kCorner.x * across, kCorner.y * down);
    SetWidthScale(mScoreScale.x);
}

void HUDGlow::Update() {
    EaseColor(mScoreGlows);
    if (IsEnabled() && mIsBumpEnabled) {
        mAudioSmoothed =
            Math::lerp(mAudioSmoothed, mConstants.AudioSpectrumAverage * kAudioGain, kAudioEasing);
        SetWidthScale(mScoreScale.x * kSilentWidth + mAudioSmoothed * mBumpScale);
    }
}

void HUDGlow::Enable(bool on) {
    EnableSprites(on, mScoreGlows, "ScoreGlow", kHull);
    if (on) {
        UpdateSize();
    } else {
        EnableBumpin(false);
    }
}

void HUDGlow::EnableBumpin(bool on, double scale) {
    mIsBumpEnabled = on;
    mBumpScale = scale;
    if (!on) {
        UpdateSize();
    }
}

void HUDGlow::SetScoreVisible(bool on) {
    for (host::Prop& glow : mScoreGlows) {
        glow.setVisible(on && IsEnabled());
    }
}

void HUDGlow::SetWidthScale(double scale) {
    mScoreGlows.front().setScale(scale, mScoreScale.y);
    mScoreGlows.back().setScale(-scale, mScoreScale.y);
}

}  // namespace lumenfold
