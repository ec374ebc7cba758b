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
        std::ranges::transform(std::span(mClip->frames).subspan(mPosition, count),
                               frames.begin() + given, &Clip::PackedFrame::unpacked);
        given += count;
        mPosition += count;
        if (mPosition == mEnd && mLoopStart) {
            mPosition = *mLoopStart;
        }
    }
    return given;
}

}  // namespace lumenfold::host
