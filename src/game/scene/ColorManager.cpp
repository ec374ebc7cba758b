/*
 * Swings the pen width with the heartbeat and publishes the palette to the shared constants. Edits
 * to the palette stay local until SetColor, which the intro and in-game modes and each finished
 * step of an interrupt call. The line modes choose the two widths between which Update
 * interpolates, and a running interrupt overrides the result.
 */
#include "game/scene/ColorManager.h"

#include "base/Math.h"
#include "game/Constants.h"

namespace lumenfold {
namespace {

constexpr int kInterruptSteps = 3;
constexpr double kInterruptedWidth = 4.0;
/// Four beats from thin to thick.
constexpr double kIntroBeatScale = 0.25;
/// Half a beat from thin to thick.
constexpr double kInGameBeatScale = 2.0;
/// How slowly the pulse runs when the ending is over.
constexpr double kLastClockRate = 0.1;

}  // namespace

void ColorManager::Init() {
    static_cast<Palette&>(*this) = {};
    mWidths = kIntroWidths;
    mInterruptTimer = 0.0;
    mInterruptFlashCount = 0;
}

void ColorManager::Update() {
    // In the post state the width keeps its last value unless an interrupt sets it.
    if (mConstants.GameState != GameStatePost) {
        mConstants.BasePenWidth =
            Math::lerp(mWidths.mStrokeWidthLow, mWidths.mStrokeWidthHigh, mConstants.Heartbeat);
    }
    if (!IsInterrupted()) {
        return;
    }
    mConstants.BasePenWidth = kInterruptedWidth;
    mInterruptTimer -= mConstants.FrameStep;
    // Three steps of 0.1 seconds make a flinch of about 0.3. The timer restarts at a full step, so
    // one pass ends at most one step, however long it was.
    if (mInterruptTimer <= 0.0) {
        --mInterruptFlashCount;
        mInterruptTimer = mInterruptDuration;
        SetColor();
    }
}

void ColorManager::SetColor() {
    mConstants.BGColor = BGColor.withAlpha(1.0);
    mConstants.Color1 = Color1.withAlpha(1.0);
    mConstants.Color2 = Color2.withAlpha(1.0);
    mConstants.Color3 = Color3.withAlpha(1.0);
    mConstants.SpecialColor = SpecialColor.withAlpha(1.0);
    mConstants.BadEffectColor = BadEffectColor;
}

void ColorManager::Interrupt() {
    if (!IsInterrupted()) {
        mInterruptTimer = mInterruptDuration;
        mInterruptFlashCount = kInterruptSteps;
    }
}

void ColorManager::SetLineModeIntro() {
    mConstants.ColorMode = ColorModeIntro;
    mWidths = kIntroWidths;
    mConstants.BeatScale = kIntroBeatScale;
    SetColor();
}

void ColorManager::SetLineModeInGame() {
    mConstants.ColorMode = ColorModeInGame;
    mWidths = kInGameWidths;
    mConstants.BeatScale = kInGameBeatScale;
    SetColor();
}

void ColorManager::SetLineModeComplete(double ratio) {
    mConstants.ColorMode = ColorModeInGame;
    const auto [firstLow, firstHigh] = kFirstCompleteWidths;
    const auto [lastLow, lastHigh] = kLastCompleteWidths;
    // At a ratio of 0.5 the widths are 1.5 and 13.005, and the clock runs at 0.55.
    mWidths = {Math::lerp(firstLow, lastLow, ratio), Math::lerp(firstHigh, lastHigh, ratio)};
    mSetAdvanceGameScalar(Math::lerp(1.0, kLastClockRate, ratio));
}

}  // namespace lumenfold
