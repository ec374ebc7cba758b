/*
 * Keeps a set of equal buffers and lends them out by a flag on each, which `Take` sets and `Clear`
 * lowers.
 */
#include "game/looks/post/BufferPool.h"

namespace lumenfold {

void BufferPool::Fill(int count, Vec2 screenBufferSize, const host::Viewport& viewport) {
    mBuffers.clear();
    for (int made = 0; made < count; ++made) {
        mBuffers.push_back(std::make_shared<PoolBuffer>(Share(screenBufferSize.x),
                                                        Share(screenBufferSize.y), viewport));
    }
}

void BufferPool::Resize(Vec2 screenBufferSize) {
    // The buffers are resized in place, so handles that are already out stay valid.
    for (const PoolBufferHandle& buffer : mBuffers) {
        buffer->resize(Share(screenBufferSize.x), Share(screenBufferSize.y));
    }
}

void BufferPool::Clear() {
    for (const PoolBufferHandle& buffer : mBuffers) {
        // A new buffer clears to white until this first runs.
        buffer->setClearColor(kTransparent);
        buffer->SetInUse(false);
    }
}

PoolBufferHandle BufferPool::Take() {
    for (const PoolBufferHandle& buffer : mBuffers) {
        if (!buffer->IsInUse()) {
            // Dropping the handle does not free the buffer; only lowering the flag does.
            buffer->SetInUse();
            return buffer;
        }
    }
    return nullptr;
}

}  // namespace lumenfold
