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

}  // namespace

void ColorManager::Init() {
    static_cast<Palette&>(*this) = {};
    mStrokeWidth = kIntroWidths;
    mInterruptTimer = 0.0;
    mInterruptFlashCount = 0;
}

void ColorManager::Update() {
    if (mConstants.GameState != GameStatePost) {
        mConstants.BasePenWidth =
            Math::lerp(mStrokeWidth.low, mStrokeWidth.high, mConstants.Heartbeat);
    }
    if (!IsInterrupted()) {
        return;
    }
    mConstants.BasePenWidth = kInterruptedWidth;
    mInterruptTimer -= mConstants.FrameStep;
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
    mStrokeWidth = kIntroWidths;
    mConstants.BeatScale = kIntroBeatScale;
    SetColor();
}

void ColorManager::SetLineModeInGame() {
    mConstants.ColorMode = ColorModeInGame;
    mStrokeWidth = kInGameWidths;
    mConstants.BeatScale = kInGameBeatScale;
    SetColor();
}

void ColorManager::SetLineModeComplete(double ratio) {
    mConstants.ColorMode = ColorModeInGame;
    mStrokeWidth = {.low = Math::lerp(2.0, 1.0, ratio), .high = Math::lerp(25.0, 1.01, ratio)};
    mSetAdvanceGameScalar(Math::lerp(1.0, 0.1, ratio));
}

}  // namespace lumenfold
