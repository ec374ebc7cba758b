/*
 * Lends out the lines of the pool. `AddLine` copies the pen into the first disabled line, `Update`
 * ages the enabled ones, and a line whose life ends disables itself and so returns to the pool.
 * `Init` has to come first, since it gives the lines their font and layer. Changing the pen
 * affects later lines, not those already showing.
 */
#include "game/scene/TextManager.h"

#include <algorithm>

#include "game/Constants.h"
#include "game/scene/Stage.h"
#include "game/scene/ZelFont.h"

namespace lumenfold {

void TextManager::Init() {
    for (TextLine& line : mTextLines) {
        line.Init(mFont, mStage.mUILayer);
    }
    mPen = {};
}

void TextManager::Update() {
    for (TextLine& line : mTextLines) {
        if (line.IsEnabled()) {
            line.Update(mConstants.FrameStep);
        }
    }
}

void TextManager::SetTextAttributes(double size, double scale, Color color) {
    mPen.mTextSize = size;
    mPen.mTextScale = scale;
    mPen.mTextColor = color;
}

void TextManager::SetTextAttributes(double size, Color color) {
    // A size of 64 gives a scale of 64 / 128 = 0.5.
    SetTextAttributes(size, size / ZelFont::kGlyphSize, color);
}

void TextManager::SetFadeAttributes(double fadeIn, double fadeOut) {
    mPen.mFadeInDuration = fadeIn;
    mPen.mFadeOutDuration = fadeOut;
}

void TextManager::SetZoomAttributes(double zStart, double zEnd, double duration) {
    mPen.mZStart = zStart;
    mPen.mZEnd = zEnd;
    mPen.mZEnterDuration = duration;
}

void TextManager::AddLine(std::string_view text, double x, double y, double lifetime) {
    const auto line = std::find_if(mTextLines.begin(), mTextLines.end(),
                                   [](const TextLine& each) { return !each.IsEnabled(); });
    if (line == mTextLines.end()) {
        return;
    }
    // The depths go in before the text, because `SetText` places the letters at the start depth.
    line->SetZAttributes(mPen.mZStart, mPen.mZEnd, mPen.mZEnterDuration);
    line->SetVelocity(mPen.mVelocity);
    line->SetText(text, x, y, mPen.mTextSize, mPen.mTextScale);
    line->SetBehavior(lifetime, mPen.mTextColor, mPen.mFadeInDuration, mPen.mFadeOutDuration);
}

void TextManager::ClearAll() {
    for (TextLine& line : mTextLines) {
        line.Disable();
    }
    // Fields that are not named here return to the defaults in `Pen`, among them the velocity. A
    // new field is thus reset too, unless it is added here.
    mPen = {.mTextColor = mPen.mTextColor};
}

}  // namespace lumenfold
