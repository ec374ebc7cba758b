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

/// The stops of the picture, which is drawn from them: its light across, which peaks near the outer
/// side, and what the black laid over its ends leaves of it along.
constexpr std::array<FrameHull::GradientStop, 14> kAcross{{{0.0, 0x00 / 255.0},
                                                           {0.04, 0x0e / 255.0},
                                                           {0.09, 0x30 / 255.0},
                                                           {0.14, 0x54 / 255.0},
                                                           {0.19, 0x6c / 255.0},
                                                           {0.25, 0x75 / 255.0},
                                                           {0.31, 0x6e / 255.0},
                                                           {0.38, 0x5e / 255.0},
                                                           {0.46, 0x4a / 255.0},
                                                           {0.55, 0x34 / 255.0},
                                                           {0.65, 0x20 / 255.0},
                                                           {0.76, 0x0f / 255.0},
                                                           {0.88, 0x03 / 255.0},
                                                           {1.0, 0x00 / 255.0}}};
constexpr std::array<FrameHull::GradientStop, 17> kAlong{{{0.0, 1.0 - 1.0},
                                                          {0.062, 1.0 - 0.881},
                                                          {0.125, 1.0 - 0.713},
                                                          {0.188, 1.0 - 0.534},
                                                          {0.25, 1.0 - 0.363},
                                                          {0.312, 1.0 - 0.213},
                                                          {0.375, 1.0 - 0.098},
                                                          {0.438, 1.0 - 0.025},
                                                          {0.5, 1.0 - 0.0},
                                                          {0.562, 1.0 - 0.025},
                                                          {0.625, 1.0 - 0.098},
                                                          {0.688, 1.0 - 0.213},
                                                          {0.75, 1.0 - 0.363},
                                                          {0.812, 1.0 - 0.534},
                                                          {0.875, 1.0 - 0.713},
                                                          {0.938, 1.0 - 0.881},
                                                          {1.0, 1.0 - 1.0}}};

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
    EnableSprites(on, mScoreGlows, "ScoreGlow", kHull, {kAcross, kAlong});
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
