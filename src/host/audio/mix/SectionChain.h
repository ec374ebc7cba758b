#pragma once

#include <atomic>
#include <list>
#include <memory>
#include <span>

#include "host/audio/decode/Stream.h"
#include "host/audio/dsp/Fader.h"

namespace lumenfold::host {

/// Streams that play one after another, each from the frame after the last of the one before.
///
/// They form a linked list. The script thread appends at its end and frees what lies behind the
/// mixer, which only walks forward, so neither needs a lock. A stream is taken out by marking it.
class SectionChain {
public:
    SectionChain() : mLinks(1), mPassed(&mLinks.front()) { mLinks.front().state = State::Over; }

    // ---- For the script thread

    void append(std::shared_ptr<Stream> stream);
    /// Takes out every stream; the one that sounds fades out first.
    void clear();
    /// Takes out the streams that wait behind the current one.
    void trim();
    void setPaused(bool isPaused) { mIsPaused.store(isPaused, std::memory_order_relaxed); }
    bool isPaused() const { return mIsPaused.load(std::memory_order_relaxed); }

    int count() const;
    /// The stream that plays or is about to; null when there is none.
    const Stream* current() const;
    /// Frees the streams that the mixer has left behind.
    void collect();

    // ---- For the mixer

    /// Writes the next frames over `block`, which must be silent.
    void read(std::span<Frame> block);

private:
    enum class State { Waiting, Playing, FadingOut, Over };

    struct Link {
        /// Fails when the other thread has changed the state first.
        bool change(State from, State to) { return state.compare_exchange_strong(from, to); }
        bool isQueued() const;

        std::shared_ptr<Stream> stream;
        std::atomic<State> state = State::Waiting;
        std::atomic<Link*> next = nullptr;
    };

    /// Plays on in `link` and drops the frames written from `block`. False when the rest of the
    /// block stays silent.
    bool play(Link& link, std::span<Frame>& block);

    /// Owned and changed by the script thread. The first is always one that the mixer has passed.
    std::list<Link> mLinks;
    /// The last link that the mixer is done with.
    std::atomic<Link*> mPassed;
    std::atomic<bool> mIsPaused = false;

    // The mixer's own.
    Fader mFader;
    /// Whether the next stream carries on from one that has just played to its end.
    bool mIsJoining = false;
};

}  // namespace lumenfold::host
