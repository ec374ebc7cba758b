/*
 * Threads the watchers of an object into a doubly linked list made of the links themselves, so
 * that joining, leaving and clearing them when the object dies need no allocation.
 */
#include "base/Watch.h"

namespace lumenfold {

Watchable::~Watchable() {
    // Each detach moves the head on to the next watcher, so the loop ends.
    while (mFirstWatcher != nullptr) {
        mFirstWatcher->attach(nullptr);
    }
}

WatchLink& WatchLink::operator=(const WatchLink& other) noexcept {
    if (this != &other) {
        attach(other.mTarget);
    }
    return *this;
}

void WatchLink::attach(const Watchable* target) noexcept {
    if (mTarget != nullptr) {
        (mPrevious != nullptr ? mPrevious->mNext : mTarget->mFirstWatcher) = mNext;
        if (mNext != nullptr) {
            mNext->mPrevious = mPrevious;
        }
    }
    mTarget = target;
    mPrevious = nullptr;
    mNext = nullptr;
    if (target != nullptr) {
        mNext = target->mFirstWatcher;
        if (mNext != nullptr) {
            mNext->mPrevious = this;
        }
        target->mFirstWatcher = this;
    }
}

}  // namespace lumenfold
