/*
 * Turns paths into clips and streams, and divides the work between the thread that asks and the
 * one that decodes. A clip is decoded at once, or queued as an order that either thread may carry
 * out; a stream is only registered when opened and gets its frames from `fillStreams`. Failures of
 * orders and streams gather under the lock until `reportFailures` logs them.
 */
#include "host/audio/decode/Decoder.h"

#include <utility>

#include <fmt/core.h>

#include "base/Log.h"
#include "host/core/Files.h"

namespace lumenfold::host {

struct Decoder::ClipOrder {
    explicit ClipOrder(std::string path) : path(std::move(path)) {}

    std::string path;
    std::once_flag decoding;
    std::shared_ptr<const Clip> clip;
};

std::shared_ptr<const Clip> Decoder::loadClip(const std::string& path) {
    Result<Clip> clip = Clip::load(mFiles.resolve(path));
    if (!clip) {
        report({path, clip.reason()});
        return nullptr;
    }
    return std::make_shared<const Clip>(*std::move(clip));
}

std::shared_ptr<Decoder::ClipOrder> Decoder::orderClip(std::string path) {
    auto order = std::make_shared<ClipOrder>(std::move(path));
    {
        const std::scoped_lock lock(mMutex);
        mClipOrders.push_back(order);
    }
    mWorkArrived.notify_one();
    return order;
}

std::shared_ptr<const Clip> Decoder::clipOf(ClipOrder& order) {
    // If both threads come here, the second waits until the first has finished and then gets the
    // same clip. A failed load counts as done too, so the file is not tried again.
    std::call_once(order.decoding, [&] {
        Result<Clip> clip = Clip::load(mFiles.resolve(order.path));
        const std::scoped_lock lock(mMutex);
        if (clip) {
            order.clip = std::make_shared<const Clip>(*std::move(clip));
            mClipBytes += std::span(order.clip->frames).size_bytes();
        } else {
            mBadFiles.push_back({order.path, clip.reason()});
        }
    });
    return order.clip;
}

std::shared_ptr<Stream> Decoder::openStream(Stream::Request request) {
    auto stream = std::make_shared<Stream>(std::move(request));
    {
        const std::scoped_lock lock(mMutex);
        mStreams.push_back(stream);
        mHasNewStream = true;
    }
    mWorkArrived.notify_one();
    return stream;
}

void Decoder::reportFailures() {
    std::vector<BadFile> badFiles;
    {
        const std::scoped_lock lock(mMutex);
        badFiles.swap(mBadFiles);
    }
    for (const BadFile& file : badFiles) {
        report(file);
    }
}

void Decoder::report(const BadFile& file) {
    // The set of reported paths is not under the lock, so this belongs to the script thread alone.
    if (mReportedPaths.insert(file.path).second) {
        mLog.Trace(TT_Warning,
                   fmt::format("Failed to load sound at {}: {}", file.path, file.reason));
    }
}

std::size_t Decoder::memoryUse() const {
    const std::scoped_lock lock(mMutex);
    return mStreams.size() * Stream::kRingFrames * sizeof(Frame) + mClipBytes;
}

void Decoder::fillStreams() {
    {
        const std::scoped_lock lock(mMutex);
        mHasNewStream = false;
        std::erase_if(mStreams, [](const auto& stream) { return stream.expired(); });
        for (const std::weak_ptr<Stream>& watched : mStreams) {
            // The owner may let go on another thread after the sweep above, so this can still give
            // null.
            if (std::shared_ptr<Stream> stream = watched.lock()) {
                mFilling.push_back(std::move(stream));
            }
        }
    }
    for (const std::shared_ptr<Stream>& stream : mFilling) {
        if (const Result<> filled = stream->fill(mFiles); !filled) {
            const std::scoped_lock lock(mMutex);
            mBadFiles.push_back({stream->path(), filled.reason()});
        }
    }
    // Holding on to the streams here would keep them from ever expiring.
    mFilling.clear();
}

void Decoder::decodeNextClip() {
    std::unique_lock lock(mMutex);
    if (!mClipOrders.empty()) {
        const std::shared_ptr<ClipOrder> order = std::move(mClipOrders.front());
        mClipOrders.pop_front();
        // `clipOf` takes the same mutex, which can't be locked twice by one thread, so it must be
        // released first.
        lock.unlock();
        clipOf(*order);
    }
}

void Decoder::waitForWork(std::chrono::milliseconds timeout) {
    std::unique_lock lock(mMutex);
    // The condition is tested before sleeping, so work that arrived earlier is not missed.
    mWorkArrived.wait_for(lock, timeout, [this] { return mHasNewStream || !mClipOrders.empty(); });
}

}  // namespace lumenfold::host
