/*
 * Moves a position through a shared clip and hands out its frames unpacked.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "host/audio/Loop.h"
#include "host/audio/decode/Clip.h"
#include "host/audio/decode/Source.h"

namespace lumenfold::host {

/// One way through a clip, or round its loop.
class ClipReader final : public Source {
public:
    ClipReader(std::shared_ptr<const Clip> clip, const std::optional<Loop>& loop);

    std::size_t read(std::span<Frame> frames) override;
    bool hasEnded() const override { return mPosition == mEnd; }
    int sampleRate() const override { return mClip->sampleRate; }

private:
    std::shared_ptr<const Clip> mClip;
    std::int64_t mPosition = 0;
    std::int64_t mEnd;
    // Absent without a loop. With one, `read` moves the position back here as soon as it reaches
    // `mEnd`, in the same call.
    std::optional<std::int64_t> mLoopStart;
};

}  // namespace lumenfold::host
