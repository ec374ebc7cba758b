/*
 * Derives run-time settings from the host's description and the visual quality: Init keeps the
 * host's callback, then sets the buffer sizes and the frame rate. Both Update methods read
 * VisualQuality when called, so a change of quality takes effect only once they run again.
 */
#include "game/Constants.h"

#include <utility>

namespace lumenfold {

constexpr std::array<Constants::AchievementInfo, 5> Constants::Achievements{{
    {"LA_BeamSpin", "com.corvane.zel.achievement.beamspin"},
    {"LA_FullMixMode", "com.corvane.zel.achievement.fullmixmode"},
    {"LA_FullSetComplete", "com.corvane.zel.achievement.fullsetcomplete"},
    {"LA_HighMultiplier", "com.corvane.zel.achievement.highmultiplier"},
    {"LA_HighScore", "com.corvane.zel.achievement.highscore"},
}};

void Constants::Init(Platform platform) {
    // Stored before UpdateFramerate runs, which hands the first step through it. IsMobile must be
    // known by then too.
    mSetEngineStep = std::move(platform.setEngineStep);
    IsMobile = platform.osBrand == "iOS" || platform.osBrand == "Android";
    UpdateScreenBufferSize();
    UpdateFramerate();
    ShowDebugInfo = platform.isDevBuild;
}

void Constants::UpdateFramerate() {
    // Low quality gives 30 frames and a step of 1/30 second; Ultra gives 60 on a desktop but still
    // 30 on iOS or Android.
    const bool isFast = !IsMobile && VisualQuality == VisualQualityLevelUltra;
    Framerate = isFast ? FrameRate_High : FrameRate_Low;
    InvFramerate = 1.0 / Framerate;
    FrameStep = InvFramerate;
    if (mSetEngineStep) {
        mSetEngineStep(InvFramerate);
    }
}

void Constants::UpdateScreenBufferSize() {
    switch (VisualQuality) {
        case VisualQualityLevelUltra:
            ScreenBufferMaxWidth = NativeScreenWidth;
            ScreenBufferMaxHeight = NativeScreenHeight;
            break;
        case VisualQualityLevelHigh:
            ScreenBufferMaxWidth = ScreenBufferMaxWidth_High;
            ScreenBufferMaxHeight = ScreenBufferMaxHeight_High;
            break;
        case VisualQualityLevelLow:
            ScreenBufferMaxWidth = ScreenBufferMaxWidth_Low;
            ScreenBufferMaxHeight = ScreenBufferMaxHeight_Low;
            break;
    }
    ScreenBufferWidth = ValidDrawWidth;
    ScreenBufferHeight = ValidDrawHeight;
}

double Constants::SpectrumBand(int band) const {
    // Band 1 reads index 0; with eight levels, bands 0 and 9 both give 0.
    return band >= 1 && band <= std::ssize(tAudioSpectrum) ? tAudioSpectrum[band - 1] : 0.0;
}

}  // namespace lumenfold
