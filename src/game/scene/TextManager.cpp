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
    mPen.size = size;
    mPen.scale = scale;
    mPen.color = color;
}

void TextManager::SetTextAttributes(double size, Color color) {
    SetTextAttributes(size, size / ZelFont::kGlyphSize, color);
}

void TextManager::SetFadeAttributes(double fadeIn, double fadeOut) {
    mPen.fadeIn = fadeIn;
    mPen.fadeOut = fadeOut;
}

void TextManager::SetZoomAttributes(double zStart, double zEnd, double duration) {
    mPen.zStart = zStart;
    mPen.zEnd = zEnd;
    mPen.zEnterDuration = duration;
}

void TextManager::AddLine(std::string_view text, double x, double y, double lifetime) {
    const auto line = std::find_if(mTextLines.begin(), mTextLines.end(),
                                   [](const TextLine& each) { return !each.IsEnabled(); });
    if (line == mTextLines.end()) {
        return;
    }
    line->SetZAttributes(mPen.zStart, mPen.zEnd, mPen.zEnterDuration);
    line->SetVelocity(mPen.velocity);
    line->SetText(text, x, y, mPen.size, mPen.scale);
    line->SetBehavior(lifetime, mPen.color, mPen.fadeIn, mPen.fadeOut);
}

void TextManager::ClearAll() {
    for (TextLine& line : mTextLines) {
        line.Disable();
    }
    mPen = {.color = mPen.color};
}

}  // namespace lumenfold
