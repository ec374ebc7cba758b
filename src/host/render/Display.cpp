/*
 * Gives captures an OpenGL context without a window, built at the first `makeCurrent` and kept for
 * later ones, each made at the size then in force.
 */
#include "host/render/Display.h"

#include "host/render/window/OffscreenContext.h"

namespace lumenfold::host {

OffscreenDisplay::OffscreenDisplay(PixelSize size) : mSize(size) {}

OffscreenDisplay::~OffscreenDisplay() = default;

Result<> OffscreenDisplay::open(const std::string& /*title*/, PixelSize /*size*/) {
    return {};
}

Result<> OffscreenDisplay::makeCurrent() {
    if (!mContext) {
        mContext = std::make_unique<OffscreenContext>();
    }
    return mContext->makeCurrent(mSize);
}

}  // namespace lumenfold::host
