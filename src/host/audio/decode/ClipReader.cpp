#include "host/audio/decode/ClipReader.h"

#include <algorithm>
#include <utility>

namespace lumenfold::host {

ClipReader::ClipReader(std::shared_ptr<const Clip> clip, const std::optional<Loop>& loop)
    : mClip(std::move(clip)), mEnd(std::ssize(mClip->frames)) {
    if (loop) {
        const Loop::Frames frames = loop->within(mEnd, mClip->sampleRate);
        mLoopStart = frames.start;
        mEnd = frames.end;
    }
}

std::size_t ClipReader::read(std::span<Frame> frames) {
    std::int64_t given = 0;
    while (given < std::ssize(frames) && !hasEnded()) {
        const std::int64_t count = std::min(std::ssize(frames) - given, mEnd - mPosition);
        // Passed as a pointer to a member, the conversion is not inlined, and the call costs more
        // than the conversion.
        const std::span packed = std::span(mClip->frames).subspan(mPosition, count);
        for (std::int64_t i = 0; i < count; ++i) {
            frames[given + i] = packed[i].unpacked();
        }
        given += count;
        mPosition += count;
        if (mPosition == mEnd && mLoopStart) {
            mPosition = *mLoopStart;
        }
    }
    return given;
}

}  // namespace lumenfold::host
