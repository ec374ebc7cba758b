#pragma once

#include <cstddef>
#include <span>

#include "host/audio/Format.h"

namespace lumenfold::host {

/// Decoded sound that the mixer pulls. No call blocks or allocates.
class Source {
public:
    /// Fills the beginning of `frames` and returns how many it had. Fewer than were asked for mean
    /// that the source has ended or that its decoder is late.
    virtual std::size_t read(std::span<Frame> frames) = 0;
    /// Whether the last frame has been read.
    virtual bool hasEnded() const = 0;
    /// 0 while the source is not ready to be read.
    virtual int sampleRate() const = 0;

protected:
    ~Source() = default;
};

}  // namespace lumenfold::host
