/*
 * Start sets a white overlay to full alpha, Update lowers it in step with the frame time, and Draw
 * fills the drawing area until nothing is left.
 */
#include "game/screens/ui/WhiteFlash.h"

#include <algorithm>

#include "game/Constants.h"
#include "host/render/Canvas.h"

namespace lumenfold {

void WhiteFlash::Start(double rate) {
    mWhiteOverlayAlpha = 1.0;
    mWhiteOverlayInc = rate;
}

void WhiteFlash::Update() {
    // At a rate of 2 and a step of 1/60 second, the flash lasts about 30 updates.
    mWhiteOverlayAlpha =
        std::max(mWhiteOverlayAlpha - mWhiteOverlayInc * mConstants.FrameStep, 0.0);
}

void WhiteFlash::Draw(host::Canvas& canvas) const {
    if (mWhiteOverlayAlpha > 0.0) {
        canvas.setPenColor(kWhite.withAlpha(mWhiteOverlayAlpha));
        canvas.fillRect(
            Rect::centered({}, {mConstants.ValidDrawHalfWidth, mConstants.ValidDrawHalfHeight}));
    }
}

}  // namespace lumenfold
