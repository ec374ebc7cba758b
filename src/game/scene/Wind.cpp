/*
 * Fits a deck of drifting points to the visual quality and the drawing area, and moves it while
 * the wind is enabled. `Init` leaves it disabled, so nothing moves until someone enables it.
 */
#include "game/scene/Wind.h"

#include "game/Constants.h"
#include "game/scene/Stage.h"

namespace lumenfold {
namespace {

constexpr int kPoints = 100;
constexpr int kUltraPoints = 1000;
/// On the game layer this puts the wind behind the notes and the beam, but before the decorations.
constexpr double kPriority = -5.0;

}  // namespace

void Wind::Init() {
    VisualQualityChange();
    mDeck.SetPointWidth(4.0);
    mDeck.SetDirection(0.0, 0.0, 200.0, 500.0, 0.5);
    mDeck.SetFrequency(500.0);
    mProp.setPriority(kPriority);
    SetLayer(mStage.mGameLayer);
    Enable(false);
}

void Wind::UpdateSize() {
    // The half height serves for the depth too: half sizes of 8 and 5 give a box from (-8, -5, -5)
    // to (8, 5, 5).
    const Vec3 corner{mConstants.ValidDrawHalfWidth, mConstants.ValidDrawHalfHeight,
                      mConstants.ValidDrawHalfHeight};
    mDeck.SetDimensions(-corner, corner);
}

void Wind::VisualQualityChange() {
    const bool isUltra = mConstants.VisualQuality == VisualQualityLevelUltra;
    mDeck.SetNumPoints(isUltra ? kUltraPoints : kPoints);
    SetColor(ShadeOf(mConstants.BGColor));
    // Comes after the new count, so that the points released are those of the new quality.
    UpdateSize();
}

void Wind::Update() {
    if (IsEnabled()) {
        mDeck.Update(mConstants.FrameStep);
    }
}

void Wind::SetLayer(host::Layer& layer) {
    layer.insertProp(mProp);
}

}  // namespace lumenfold
