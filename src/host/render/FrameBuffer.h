#pragma once

#include <optional>

#include "base/Color.h"
#include "host/render/Texture.h"

namespace lumenfold::host {

/// A texture that layers draw into. Later passes of the frame, and the next frame, can read it. It
/// takes memory only once a pass uses it.
class FrameBuffer : public Texture {
public:
    FrameBuffer(int width, int height);

    /// The content is lost. A buffer is at least 1 pixel each way.
    void resize(int width, int height);

    /// With a clear colour the buffer starts each frame cleared to it; without one it keeps the
    /// content of the frame before.
    void setClearColor(std::optional<Color> color) { mClearColor = color; }
    std::optional<Color> clearColor() const { return mClearColor; }

private:
    std::optional<Color> mClearColor;
};

}  // namespace lumenfold::host
