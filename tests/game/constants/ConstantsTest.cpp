/*
 * Checks how the system's brand and the visual quality together decide the frame step and the
 * widest screen buffer, and what a spectrum read past its end gives. Init hands over the callback
 * that carries the step to the engine, so it comes before the updates.
 */
#include "game/Constants.h"

#include <gtest/gtest.h>

namespace lumenfold {
namespace {

TEST(ConstantsTest, OnlyADesktopAtUltraRunsFastAndOnlyUltraGetsFullSizeBuffers) {
    struct Case {
        const char* osBrand;
        VisualQualityLevel quality;
        double framerate;
        double bufferWidth;
    };
    for (const Case& row : {Case{"Linux", VisualQualityLevelLow, 30.0, 1280.0},
                            Case{"Linux", VisualQualityLevelHigh, 30.0, 1280.0},
                            Case{"Linux", VisualQualityLevelUltra, 60.0, 1920.0},
                            Case{"Android", VisualQualityLevelUltra, 30.0, 1920.0},
                            Case{"iOS", VisualQualityLevelUltra, 30.0, 1920.0}}) {
        SCOPED_TRACE(row.osBrand);
        Constants constants;
        double engineStep = 0.0;
        constants.Init({.osBrand = row.osBrand,
                        .setEngineStep = [&engineStep](double seconds) { engineStep = seconds; }});
        // Init alone gives 1/30 s in every row; the step of 1/60 s comes only from
        // UpdateFramerate, once the quality is set.
        EXPECT_EQ(engineStep, 1.0 / 30.0);

        constants.NativeScreenWidth = 1920.0;
        constants.VisualQuality = row.quality;
        constants.UpdateScreenBufferSize();
        constants.UpdateFramerate();
        EXPECT_EQ(engineStep, 1.0 / row.framerate);
        EXPECT_EQ(constants.FrameStep, engineStep);
        EXPECT_EQ(constants.ScreenBufferMaxWidth, row.bufferWidth);
    }
}

TEST(ConstantsTest, ABandBeyondTheSpectrumReadsAsSilence) {
    Constants constants;
    constants.tAudioSpectrum.back() = 0.5;
    // Band 8 is the last one that the array holds, so 9 is the first index past its end.
    EXPECT_EQ(constants.SpectrumBand(8), 0.5);
    EXPECT_EQ(constants.SpectrumBand(9), 0.0);
}

}  // namespace
}  // namespace lumenfold
