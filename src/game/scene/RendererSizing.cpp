// How the renderer follows the size of the screen.

#include <algorithm>

#include "game/Constants.h"
#include "game/scene/Renderer.h"
#include "host/core/FrameLoop.h"

namespace lumenfold {
namespace {

/// The share of the screen that is drawn in; a television may cut off the rest.
constexpr double kSafeArea = 0.9;

bool isDrawable(double width, double height) {
    return width > 0.0 && height > 0.0;
}

}  // namespace

void Renderer::ScaleScreen(double width, double height) {
    if (!isDrawable(width, height)) {
        return;
    }
    Constants& constants = mUses.constants;
    constants.NativeScreenWidth = mTrueScreenWidth = width;
    constants.NativeScreenHeight = mTrueScreenHeight = height;
    // Taken for the whole width, so that the safe area leaves a margin and a unit stays a pixel.
    PlaceCamera(width);

    for (const auto& buffer : {mGameBuffer, mBackgroundBuffer, mUIBuffer}) {
        buffer->resize(static_cast<int>(width), static_cast<int>(height));
    }
    SizeWindowViewports();
    constants.ScreenBufferWidth = std::min(width, constants.ScreenBufferMaxWidth);
    constants.ScreenBufferHeight = std::min(height, constants.ScreenBufferMaxHeight);
    SizeBufferViewports();

    const bool isTooSquare = width / height < Constants::MinAspectRatio;
    const double validHeight = isTooSquare ? width / Constants::MinAspectRatio : height;
    constants.ValidDrawWidth = width * kSafeArea;
    constants.ValidDrawHeight = validHeight * kSafeArea;
    constants.ValidDrawHalfWidth = constants.ValidDrawWidth * 0.5;
    constants.ValidDrawHalfHeight = constants.ValidDrawHeight * 0.5;
}

void Renderer::VisualQualityChange() {
    mUses.constants.UpdateScreenBufferSize();
    mUses.constants.UpdateFramerate();
    mUses.frameLoop.setStep(mUses.constants.InvFramerate);
    ScaleScreen(mTrueScreenWidth, mTrueScreenHeight);
}

void Renderer::PlaceCamera(double width) {
    mGameCameraZDistance = mGameCamera.focalLength(width);
    mGameCamera.setLocation(0.0, 0.0, mGameCameraZDistance);
}

void Renderer::SizeWindowViewports() {
    mGameViewport->size = mGameViewport->scale = GetScreenSize();
    mGameViewport->offset = {};
    mUIViewport->size = mUIViewport->scale = GetScreenSize();
}

void Renderer::SizeBufferViewports() {
    const Vec2 screen = GetScreenSize();
    Vec2 shrink{screen.x / mUses.constants.ScreenBufferWidth,
                screen.y / mUses.constants.ScreenBufferHeight};
    for (host::Viewport* viewport : {&mBufferViewport, &mHalfSizeGameViewport,
                                     &mQuarterSizeGameViewport, &mEighthSizeGameViewport}) {
        viewport->size = screen;
        viewport->scale = {screen.x * shrink.x, screen.y * shrink.y};
        // The shrunken picture moves into the corner that the smaller buffer covers.
        viewport->offset = {1.0 / shrink.x - 1.0, 1.0 / shrink.y - 1.0};
        shrink *= 2.0;
    }
}

void Renderer::OnScreenResize(double width, double height) {
    // Before `Init` there is nothing to size, and `Init` takes the size that the window has then.
    if (mGameBuffer == nullptr) {
        return;
    }
    if (!isDrawable(width, height)) {
        // The window has given its viewports that size already.
        SizeWindowViewports();
        return;
    }
    ScaleScreen(width, height);
    if (onResizeCallback) {
        onResizeCallback(width, height);
    }
}

}  // namespace lumenfold
