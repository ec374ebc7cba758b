#pragma once

namespace lumenfold {

class WatchLink;

/// A base for objects that others point at without owning them. See `Watch`.
class Watchable {
public:
    Watchable() = default;
    Watchable(const Watchable&) = delete;
    Watchable& operator=(const Watchable&) = delete;

protected:
    ~Watchable();

private:
    friend class WatchLink;
    mutable WatchLink* mFirstWatcher = nullptr;
};

/// The untyped half of `Watch`: a member of the watched object's list of watchers.
class WatchLink {
public:
    WatchLink() = default;
    WatchLink(const WatchLink& other) noexcept { attach(other.mTarget); }
    WatchLink& operator=(const WatchLink& other) noexcept;
    ~WatchLink() { attach(nullptr); }

    void attach(const Watchable* target) noexcept;
    const Watchable* target() const { return mTarget; }

private:
    const Watchable* mTarget = nullptr;
    WatchLink* mPrevious = nullptr;
    WatchLink* mNext = nullptr;
};

/// A pointer that turns null when its object is destroyed. It never allocates, and it belongs to
/// the thread of its object.
template <typename T>
class Watch {
public:
    Watch() = default;
    Watch(T* object) { mLink.attach(object); }

    T* get() const { return static_cast<T*>(const_cast<Watchable*>(mLink.target())); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return mLink.target() != nullptr; }

private:
    WatchLink mLink;
};

}  // namespace lumenfold
