/*
 * Counts the props of all the device's render passes, the active particle effects, and the bytes
 * allocated in the process. The weak symbol is null unless a sanitizer runtime defines it, so its
 * address decides which allocator is asked.
 */
#include "soak/Holdings.h"

#include <malloc.h>

#include "playtest/Session.h"

// The sanitizers replace the allocator, and define this.
extern "C" [[gnu::weak]] std::size_t __sanitizer_get_current_allocated_bytes();

namespace lumenfold::playtest {
namespace {

std::size_t heapBytesInUse() {
    if (__sanitizer_get_current_allocated_bytes != nullptr) {
        return __sanitizer_get_current_allocated_bytes();
    }
    const struct mallinfo2 heap = mallinfo2();
    // uordblks covers the blocks in use inside the arenas and hblkhd those mapped on their own, so
    // large blocks count only through the second.
    return heap.uordblks + heap.hblkhd;
}

}  // namespace

Holdings Holdings::of(const Session& session) {
    Holdings holdings{.effects = static_cast<int>(
                          session.game.scene.particleSystemManager.activeEffects().size()),
                      .heapBytes = heapBytesInUse()};
    for (const host::Layer* layer : session.host.device.renderPasses()) {
        holdings.props += layer->propCount();
    }
    return holdings;
}

}  // namespace lumenfold::playtest
