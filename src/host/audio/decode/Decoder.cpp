#include "host/audio/decode/Decoder.h"

#include <utility>

#include <fmt/core.h>

#include "base/Log.h"
#include "host/core/Files.h"

namespace lumenfold::host {

std::shared_ptr<const Clip> Decoder::loadClip(const std::string& path) {
    Result<Clip> clip = Clip::load(mFiles.resolve(path));
    if (!clip) {
        report({path, clip.reason()});
        return nullptr;
    }
    return std::make_shared<const Clip>(*std::move(clip));
}

std::shared_ptr<Stream> Decoder::openStream(Stream::Request request) {
    auto stream = std::make_shared<Stream>(std::move(request));
    {
        const std::scoped_lock lock(mMutex);
        mStreams.push_back(stream);
        mHasNewStream = true;
    }
    mStreamOpened.notify_one();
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
    if (mReportedPaths.insert(file.path).second) {
        mLog.Trace(TT_Warning,
                   fmt::format("Failed to load sound at {}: {}", file.path, file.reason));
    }
}

std::size_t Decoder::memoryUse() const {
    const std::scoped_lock lock(mMutex);
    return mStreams.size() * Stream::kRingFrames * sizeof(Frame);
}

void Decoder::fillStreams() {
    {
        const std::scoped_lock lock(mMutex);
        mHasNewStream = false;
        std::erase_if(mStreams, [](const auto& stream) { return stream.expired(); });
        for (const std::weak_ptr<Stream>& watched : mStreams) {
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
    mFilling.clear();
}

void Decoder::waitForStream(std::chrono::milliseconds timeout) {
    std::unique_lock lock(mMutex);
    mStreamOpened.wait_for(lock, timeout, [this] { return mHasNewStream; });
}

}  // namespace lumenfold::host
