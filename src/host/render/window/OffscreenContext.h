#pragma once

#include "base/Result.h"
#include "host/render/Display.h"

namespace lumenfold::host {

/// An OpenGL 3.3 context that draws into memory. It needs no window system.
class OffscreenContext {
public:
    OffscreenContext() = default;
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;
    ~OffscreenContext();

    /// Creates the context at first, and its framebuffer anew whenever the size differs.
    Result<> makeCurrent(PixelSize size);

private:
    Result<> createContext();
    Result<> replaceSurface(PixelSize size);

    // The handles of EGL.
    void* mDisplay = nullptr;
    void* mConfig = nullptr;
    void* mContext = nullptr;
    void* mSurface = nullptr;
    PixelSize mSurfaceSize;
};

}  // namespace lumenfold::host
