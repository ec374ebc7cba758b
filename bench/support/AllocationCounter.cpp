/*
 * Replaces the global allocation functions with counting ones over `malloc` and `free`; a counter
 * reports how far the count has moved since it was made.
 */
#include "support/AllocationCounter.h"

#include <cstdlib>
#include <new>

namespace {

// One count for each thread needs no locking and leaves out what other threads allocate.
thread_local long allocationsOfThread = 0;

}  // namespace

// The array and non-throwing forms go through these.
void* operator new(std::size_t size) {
    ++allocationsOfThread;
    // `malloc(0)` may return null, which would look like a lack of memory here.
    if (void* memory = std::malloc(size > 0 ? size : 1)) {
        return memory;
    }
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t /*size*/) noexcept {
    std::free(memory);
}

namespace lumenfold::bench {

AllocationCounter::AllocationCounter() : mStart(allocationsOfThread) {}

long AllocationCounter::count() const {
    return allocationsOfThread - mStart;
}

}  // namespace lumenfold::bench
