#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "host/audio/decode/Clip.h"
#include "host/audio/decode/Stream.h"

namespace lumenfold {
class Log;
}

namespace lumenfold::host {

class Files;

/// Where all sound files are read. The script thread asks for clips and streams; one thread, the
/// same or another, keeps the streams filled. A file that can't be read is logged once.
class Decoder {
public:
    /// A clip that is decoded by the thread that gets to it first.
    struct ClipOrder;

    Decoder(const Files& files, const Log& log) : mFiles(files), mLog(log) {}

    // ---- For the script thread

    /// Decodes the file now. Null when it can't be read.
    std::shared_ptr<const Clip> loadClip(const std::string& path);
    /// Touches no file; the thread that decodes will get to it in the order of asking.
    std::shared_ptr<ClipOrder> orderClip(std::string path);
    /// Decodes it now, unless that has happened. Null when it can't be read.
    std::shared_ptr<const Clip> clipOf(ClipOrder& order);
    /// Touches no file. The stream is kept filled for as long as its caller keeps it.
    std::shared_ptr<Stream> openStream(Stream::Request request);
    /// Logs the streams and the ordered clips that have failed.
    void reportFailures();
    /// The bytes of the streams' rings and of the ordered clips.
    std::size_t memoryUse() const;

    // ---- For the thread that decodes

    void fillStreams();
    /// One at a time, so that no stream runs dry meanwhile.
    void decodeNextClip();
    /// Returns when a stream has been opened since the last filling or a clip is still to be
    /// decoded, or after `timeout`.
    void waitForWork(std::chrono::milliseconds timeout);

private:
    struct BadFile {
        std::string path;
        std::string reason;
    };

    void report(const BadFile& file);

    const Files& mFiles;
    const Log& mLog;
    std::set<std::string> mReportedPaths;
    /// The streams being filled, so that the lock is not held while files are read.
    std::vector<std::shared_ptr<Stream>> mFilling;

    /// Guards what follows. The mixer never takes it.
    mutable std::mutex mMutex;
    std::condition_variable mWorkArrived;
    bool mHasNewStream = false;
    std::vector<std::weak_ptr<Stream>> mStreams;
    std::deque<std::shared_ptr<ClipOrder>> mClipOrders;
    std::size_t mClipBytes = 0;
    std::vector<BadFile> mBadFiles;
};

}  // namespace lumenfold::host
