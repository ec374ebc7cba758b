/*
 * Passes decoded frames from one filling thread to one reading thread through a ring, without
 * locks. The filler publishes frames by raising `mWritten`, and the reader gives their room back
 * by raising `mRead`. The file is opened by the first `fill`, and the rate stays 0 until that has
 * finished.
 */
#include "host/audio/decode/Stream.h"

#include <algorithm>
#include <utility>

#include <fmt/core.h>

#include "host/core/Files.h"

namespace lumenfold::host {
namespace {

/// Decoded and handed over in one piece.
constexpr std::int64_t kChunkFrames = 2048;

}  // namespace

// A section knows its length before its file is opened, so a failed opening still leaves that many
// frames of silence. Other streams have length 0 until then, and end at once if it fails.
Stream::Stream(Request request)
    : mRequest(std::move(request)),
      mRing(kRingFrames),
      mEnd(mRequest.sectionFrames.value_or(0)),
      mLength(mEnd) {}

std::int64_t Stream::framesLeft() const {
    return mLength.load(std::memory_order_relaxed) - mRead.load(std::memory_order_relaxed);
}

Result<> Stream::fill(const Files& files) {
    Result<> outcome = std::exchange(mIsOpened, true) ? Result<>{} : open(files);
    const int rate = mFile ? mFile->sampleRate() : kSampleRate;

    std::int64_t written = mWritten.load(std::memory_order_relaxed);
    // Goes on only while a whole chunk fits, that is with at most 30720 frames unread. The acquire
    // pairs with the release in `read`, so no frame is overwritten before it has been copied out.
    while (mPosition < mEnd &&
           written + kChunkFrames - mRead.load(std::memory_order_acquire) <= kRingFrames) {
        const std::int64_t offset = written % kRingFrames;
        const std::int64_t count = std::min({kChunkFrames, kRingFrames - offset, mEnd - mPosition});
        if (Result<> decoded = decode(std::span(mRing).subspan(offset, count)); !decoded) {
            outcome = std::move(decoded);
        }
        written += count;
        mWritten.store(written, std::memory_order_release);
    }
    mIsAllWritten.store(mPosition == mEnd, std::memory_order_release);
    // Stored last, so whoever sees a rate also sees the frames written before it.
    mSampleRate.store(rate, std::memory_order_release);
    return outcome;
}

Result<> Stream::open(const Files& files) {
    Result<VorbisFile> file = VorbisFile::open(files.resolve(mRequest.path));
    if (!file) {
        return file.failure();
    }
    if (mRequest.sectionFrames && file->sampleRate() != kSampleRate) {
        return Failure{fmt::format("its rate is {} Hz, not {}", file->sampleRate(), kSampleRate)};
    }

    mEnd = file->length();
    mLength.store(mEnd, std::memory_order_relaxed);
    if (mRequest.loop) {
        const Loop::Frames frames = mRequest.loop->within(mEnd, file->sampleRate());
        mLoopStart = frames.start;
        mEnd = frames.end;
    }
    mFile = *std::move(file);
    return {};
}

Result<> Stream::decode(std::span<Frame> frames) {
    Result<> outcome = mFile ? mFile->read(frames) : Result<>{};
    // Advances after a failure too, so that the silence lasts as long as the rest of the sound
    // would have.
    mPosition += std::ssize(frames);
    if (outcome && mPosition == mEnd && mLoopStart) {
        mPosition = *mLoopStart;
        outcome = mFile->seek(mPosition);
    }
    // Without its loop a failed stream runs silently to `mEnd` and ends, instead of going round
    // for ever.
    if (!outcome) {
        mFile.reset();
        mLoopStart.reset();
    }
    if (!mFile) {
        std::fill(frames.begin(), frames.end(), Frame{});
    }
    return outcome;
}

std::size_t Stream::read(std::span<Frame> frames) {
    const std::int64_t first = mRead.load(std::memory_order_relaxed);
    const std::int64_t count =
        std::min(std::ssize(frames), mWritten.load(std::memory_order_acquire) - first);
    const std::int64_t offset = first % kRingFrames;
    const std::int64_t beforeWrap = std::min(count, kRingFrames - offset);
    std::copy_n(mRing.begin() + offset, beforeWrap, frames.begin());
    // Takes what lies past the ring's edge: 1000 frames from offset 32000 are 768 and then 232.
    std::copy_n(mRing.begin(), count - beforeWrap, frames.begin() + beforeWrap);
    mRead.store(first + count, std::memory_order_release);
    return count;
}

bool Stream::hasEnded() const {
    // The flag is read first: once it is true, the final `mWritten` is visible as well.
    return mIsAllWritten.load(std::memory_order_acquire) &&
           mRead.load(std::memory_order_relaxed) == mWritten.load(std::memory_order_relaxed);
}

}  // namespace lumenfold::host
