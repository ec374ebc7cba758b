/*
 * Mixes as many frames as the clock says have come due since construction, so the total follows
 * the time and not the number of updates.
 */
#include "host/audio/VirtualSound.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "host/audio/decode/Decoder.h"
#include "host/audio/mix/Mixer.h"
#include "host/core/Core.h"

namespace lumenfold::host {

VirtualSound::VirtualSound(Core& core, std::size_t blockFrames)
    : SoundSystem(core), mClock(core.clock), mStartTime(mClock.now()), mBlockFrames(blockFrames) {
    if (blockFrames < 1 || blockFrames > kMaxBlockFrames) {
        throw std::logic_error("the mixer has no blocks of that size");
    }
}

void VirtualSound::update() {
    const std::int64_t due = toFrames(mClock.now() - mStartTime);
    std::array<Frame, kMaxBlockFrames> buffer;
    while (mFrameCount < due) {
        // The last block is cut to what is due: blocks of 100 with 250 frames due give 100, 100
        // and 50.
        const std::span block(buffer.data(),
                              std::min<std::size_t>(mBlockFrames, due - mFrameCount));
        // Filling comes before mixing, so that the block finds its frames in the rings.
        decoder().fillStreams();
        decoder().decodeNextClip();
        mixer().mix(block);
        mFrameCount += std::ssize(block);
        if (mTap) {
            mTap(block);
        }
    }
    collect();
}

}  // namespace lumenfold::host
