/*
 * Plays streams one after another from a chain of links that one thread extends while another
 * reads. A link goes from Waiting to Playing to Over, by way of FadingOut if it is cleared while
 * playing. `mPassed` marks the last finished link: `read` goes on from its `next`, and `collect`
 * drops what lies before it.
 */
#include "host/audio/mix/SectionChain.h"

#include <algorithm>
#include <utility>

namespace lumenfold::host {
namespace {

constexpr float kFadePace = Fader::paceFor(kClickFreeSeconds);

}  // namespace

bool SectionChain::Link::isQueued() const {
    const State now = state;
    return now == State::Waiting || now == State::Playing;
}

void SectionChain::append(std::shared_ptr<Stream> stream) {
    Link& last = mLinks.back();
    Link& link = mLinks.emplace_back();
    link.stream = std::move(stream);
    // Comes last, as `read` may use the stream as soon as it can reach the link.
    last.next = &link;
}

void SectionChain::clear() {
    // From the back, so that the mixer can't move on into a stream that is yet to be taken out.
    for (auto link = mLinks.rbegin(); link != mLinks.rend(); ++link) {
        // Waiting is tried first: if `read` starts the link in between, the second change still
        // catches it.
        if (!link->change(State::Waiting, State::Over)) {
            link->change(State::Playing, State::FadingOut);
        }
    }
}

void SectionChain::trim() {
    bool isBehindCurrent = false;
    for (Link& link : mLinks) {
        if (isBehindCurrent) {
            link.change(State::Waiting, State::Over);
        } else {
            isBehindCurrent = link.isQueued();
        }
    }
}

int SectionChain::count() const {
    return static_cast<int>(std::count_if(mLinks.begin(), mLinks.end(),
                                          [](const Link& link) { return link.isQueued(); }));
}

const Stream* SectionChain::current() const {
    for (const Link& link : mLinks) {
        if (link.isQueued()) {
            return link.stream.get();
        }
    }
    return nullptr;
}

void SectionChain::collect() {
    Link* passed = mPassed;
    while (&mLinks.front() != passed) {
        mLinks.pop_front();
    }
    // The passed link itself stays, since `read` still follows its `next`.
    passed->stream.reset();
}

void SectionChain::read(std::span<Frame> block) {
    while (!block.empty()) {
        Link* link = mPassed.load()->next;
        if (link == nullptr) {
            mIsJoining = false;
            return;
        }
        // After a stream's natural end the fader carries over, so a fade into a pause runs on
        // across the join. Otherwise a new stream waits out the pause and starts at full gain.
        if (link->state == State::Waiting && !mIsJoining) {
            if (isPaused()) {
                return;
            }
            mFader = {};
        }
        link->change(State::Waiting, State::Playing);
        if (link->state != State::Over && !play(*link, block)) {
            return;
        }
        if (link->state == State::Over) {
            mPassed = link;
        }
    }
}

bool SectionChain::play(Link& link, std::span<Frame>& block) {
    const bool isLeaving = link.state == State::FadingOut;
    const bool isAudible = !isLeaving && !isPaused();
    // Once faded to 0, a paused stream is asked for no frames, so it later fades in from where it
    // stopped.
    const std::size_t wanted =
        isAudible ? block.size() : std::min(block.size(), mFader.framesToSilence(kFadePace));

    const std::size_t given = link.stream->read(block.first(wanted));
    mFader.apply(block.first(given), isAudible ? 1.0F : 0.0F, kFadePace);
    block = block.subspan(given);

    if (link.stream->hasEnded() || (isLeaving && given == 0)) {
        link.state = State::Over;
        mIsJoining = !isLeaving;
        return true;
    }
    return given > 0;
}

}  // namespace lumenfold::host
