#pragma once

#include <cstdint>
#include <functional>
#include <span>

#include "host/audio/Format.h"
#include "host/audio/SoundSystem.h"

namespace lumenfold::host {

class Clock;

/// Sound that is mixed to memory, in step with the clock. It decodes and mixes on the caller's
/// thread, so on a virtual clock every run gives the same samples.
class VirtualSound final : public SoundSystem {
public:
    /// Takes everything that is heard, block by block.
    using Tap = std::function<void(std::span<const Frame> block)>;

    /// Mixes in blocks of at most `blockFrames`, from 1 to `kMaxBlockFrames`.
    explicit VirtualSound(Core& core, std::size_t blockFrames = kMaxBlockFrames);

    /// Mixes up to the clock's present time.
    void update() override;

    void setTap(Tap tap) { mTap = std::move(tap); }
    /// The frames mixed so far.
    std::int64_t frameCount() const { return mFrameCount; }

private:
    const Clock& mClock;
    double mStartTime;
    std::size_t mBlockFrames;
    std::int64_t mFrameCount = 0;
    Tap mTap;
};

}  // namespace lumenfold::host
