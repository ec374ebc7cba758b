#pragma once

#include <memory>

#include "host/render/FrameBuffer.h"
#include "host/render/Viewport.h"

namespace lumenfold {

/// An off-screen buffer of one of the pools, filtered linearly when it is read.
class PoolBuffer final : public host::FrameBuffer {
public:
    PoolBuffer(int width, int height, const host::Viewport& viewport)
        : FrameBuffer(width, height), rViewport(viewport) {
        setFilter(host::TextureFilter::Linear, host::TextureFilter::Linear);
        setClearColor(kWhite);
    }

    /// False gives the buffer back to its pool before the next clear.
    void SetInUse(bool inUse = true) { bInUse = inUse; }
    bool IsInUse() const { return bInUse; }

    /// Through it a pass that covers the screen fills this buffer.
    const host::Viewport& rViewport;

private:
    bool bInUse = false;
};

/// Null stands for a buffer that its pool could not give; whatever takes a buffer accepts that.
using PoolBufferHandle = std::shared_ptr<PoolBuffer>;

}  // namespace lumenfold
