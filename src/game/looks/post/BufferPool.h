#pragma once

#include <span>
#include <vector>

#include "base/Vec2.h"
#include "game/looks/post/PoolBuffer.h"

namespace lumenfold {

/// A fixed number of buffers that are all the same fraction of the screen buffer.
class BufferPool {
public:
    /// Each side of a buffer is that of the screen buffer over `divisor`, and 1 pixel at least.
    explicit BufferPool(int divisor) : mDivisor(divisor) {}

    void Fill(int count, Vec2 screenBufferSize, const host::Viewport& viewport);
    /// The buffers lose their content, but stay taken.
    void Resize(Vec2 screenBufferSize);
    /// Frees every buffer, and has it start each frame transparent.
    void Clear();

    /// Takes the first free buffer; null when there is none.
    PoolBufferHandle Take();

    std::span<const PoolBufferHandle> Buffers() const { return mBuffers; }

private:
    int Share(double length) const { return static_cast<int>(length) / mDivisor; }

    int mDivisor;
    std::vector<PoolBufferHandle> mBuffers;
};

}  // namespace lumenfold
