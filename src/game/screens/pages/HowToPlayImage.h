#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "game/screens/common/ScreenSprite.h"

namespace lumenfold {

/// A picture of the how-to-play pages, which fades in and may be a slideshow.
class HowToPlayImage {
public:
    /// `frames` must outlive the picture. The first gives its size; with several, each shows for
    /// `interval` seconds in turn.
    void Init(MiscSheet sheet, std::span<const std::string_view> frames, double interval);
    void SetScale(double scale);

    /// Puts the picture in a layer, transparent.
    void CreateProp(host::Layer& layer);
    void DestroyProp() { mImageProp.removeFromLayer(); }
    /// `anchor` is the picture's lower left corner on the screen.
    void FadeIn(Vec2 anchor);
    /// Transparent from the next `UpdateVisibility` on.
    void Hide() { mCurrentAlpha = mDesiredAlpha = 0.0; }
    /// One pass of the fade and of the slideshow, which runs whether it shows or not.
    void UpdateVisibility(double frameStep);

    /// In world units.
    Vec2 Size() const { return mSize; }

private:
    void UpdateSlideshow(double frameStep);

    MiscSheet mSheet;
    std::span<const std::string_view> mFrames;
    host::Prop mImageProp;
    Vec2 mSize;
    double mCurrentAlpha = 0.0;
    double mDesiredAlpha = 0.0;
    double mSlideshowInterval = 0.0;
    double mSlideshowTimer = 0.0;
    std::size_t mSlideshowIndex = 0;
};

}  // namespace lumenfold
