#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/Result.h"
#include "host/audio/Loop.h"
#include "host/audio/decode/Source.h"
#include "host/audio/decode/VorbisFile.h"

namespace lumenfold::host {

class Files;

/// A sound that is decoded a little ahead of its playing. The decoder fills a ring of frames, the
/// mixer empties it, and any thread may ask how much is left; none of them waits for another.
class Stream final : public Source {
public:
    struct Request {
        std::string path;
        std::optional<Loop> loop;
        /// Set for a section of the music. Its file must be at the mixer's rate, and one that can't
        /// be read is silence of this many frames.
        std::optional<std::int64_t> sectionFrames;
    };

    /// Two thirds of a second, which outlasts any hiccup of the disk.
    static constexpr std::int64_t kRingFrames = 32768;

    explicit Stream(Request request);

    const std::string& path() const { return mRequest.path; }

    /// The frames of a sound without a loop that are still to be read.
    std::int64_t framesLeft() const;

    /// For the decoder: opens the file if need be and fills the ring. After a failure the rest of
    /// the sound is silence.
    Result<> fill(const Files& files);

    std::size_t read(std::span<Frame> frames) override;
    bool hasEnded() const override;
    int sampleRate() const override { return mSampleRate.load(std::memory_order_acquire); }

private:
    Result<> open(const Files& files);
    Result<> decode(std::span<Frame> frames);

    Request mRequest;
    std::vector<Frame> mRing;

    // The decoder's own. `mPosition` and `mEnd` are frames of the file.
    bool mIsOpened = false;
    std::optional<VorbisFile> mFile;
    std::int64_t mPosition = 0;
    std::int64_t mEnd;
    std::optional<std::int64_t> mLoopStart;

    // The counts run on for ever; a frame lies in the ring at its count modulo the size.
    std::atomic<std::int64_t> mWritten = 0;
    std::atomic<std::int64_t> mRead = 0;
    std::atomic<std::int64_t> mLength;
    std::atomic<int> mSampleRate = 0;
    std::atomic<bool> mIsAllWritten = false;
};

}  // namespace lumenfold::host
