/*
 * Fades one picture in by moving its alpha toward a target on each pass, and steps through its
 * frames when there are several. `Init` has to come before `SetScale` and `CreateProp`, since both
 * read the first frame.
 */
#include "game/screens/pages/HowToPlayImage.h"

#include <utility>

#include "base/Math.h"
#include "library/assets/SpriteSheet.h"

namespace lumenfold {

void HowToPlayImage::Init(MiscSheet sheet, std::span<const std::string_view> frames,
                          double interval) {
    mSheet = std::move(sheet);
    mFrames = frames;
    mSlideshowInterval = interval;
}

void HowToPlayImage::SetScale(double scale) {
    mSize = FrameSize(mSheet, mFrames.front()) * scale;
    SetUprightScale(mImageProp, scale);
}

void HowToPlayImage::CreateProp(host::Layer& layer) {
    if (mImageProp.layer() == nullptr) {
        CreateSprite(mImageProp, mSheet, mFrames.front(), layer);
    }
    Hide();
}

void HowToPlayImage::FadeIn(Vec2 anchor) {
    mImageProp.setLocation(anchor);
    mCurrentAlpha = 0.0;
    mDesiredAlpha = 1.0;
}

void HowToPlayImage::UpdateVisibility(double frameStep) {
    mCurrentAlpha = Math::approach(mCurrentAlpha, mDesiredAlpha, frameStep);
    mImageProp.setVisible(mCurrentAlpha > 0.0);
    mImageProp.setColor(kWhite.withAlpha(mCurrentAlpha));
    if (mFrames.size() > 1) {
        UpdateSlideshow(frameStep);
    }
}

void HowToPlayImage::UpdateSlideshow(double frameStep) {
    mSlideshowTimer -= frameStep;
    // The timer starts at zero, so the first pass already moves on to the second frame.
    if (mSlideshowTimer < 0.0) {
        mSlideshowIndex = (mSlideshowIndex + 1) % mFrames.size();
        CVCommon::showFrame(mImageProp, mSheet.get(), mFrames[mSlideshowIndex]);
        // Starting again from the full interval drops the overshoot. At most one frame changes in
        // a pass, so long passes slow the show.
        mSlideshowTimer = mSlideshowInterval;
    }
}

}  // namespace lumenfold
