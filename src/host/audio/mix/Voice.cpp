/*
 * Reads a clip or stream through a resampler, effects and a fader, and adds the result to the
 * mixer's block. The script thread fills an idle voice and then raises the busy flag. The mixer
 * lowers the flag when the sound is over, and a later collect on the script thread frees the
 * source.
 */
#include "host/audio/mix/Voice.h"

#include <algorithm>
#include <array>
#include <utility>

namespace lumenfold::host {

void Voice::start(Setup setup, std::uint64_t serial) {
    collect();
    mSerial = serial;
    mCategory = setup.category;
    if (setup.clip) {
        mClipReader.emplace(std::move(setup.clip), setup.loop);
    }
    mStream = std::move(setup.stream);
    // Dropping the old state makes play build a new fader, resampler and effects for this sound.
    mPlaying.reset();
    mShape.store(setup.shape);
    mFadePace.store(0.0F, std::memory_order_relaxed);
    // Stored last, with release: a mixer that sees the voice busy also sees everything set above.
    mIsBusy.store(true, std::memory_order_release);
}

void Voice::stop(double fadeSeconds) {
    const float pace = mFadePace.load(std::memory_order_relaxed);
    mFadePace.store(std::max(pace, Fader::paceFor(fadeSeconds)), std::memory_order_relaxed);
}

void Voice::collect() {
    if (!isBusy()) {
        mClipReader.reset();
        mStream.reset();
    }
}

void Voice::mixInto(std::span<Frame> block, Category category) {
    if (isBusy() && mCategory == category && !play(block)) {
        mIsBusy.store(false, std::memory_order_release);
    }
}

bool Voice::play(std::span<Frame> block) {
    Source& source = mStream ? static_cast<Source&>(*mStream) : *mClipReader;
    const Shape shape = mShape.load();
    const float fadePace = mFadePace.load(std::memory_order_relaxed);
    const bool isStopping = fadePace > 0.0F;

    if (!mPlaying) {
        // A source whose rate is still 0 leaves the voice busy but silent. If told to stop before
        // it has sounded, the voice ends at once, without a fade.
        if (isStopping || source.sampleRate() == 0) {
            return !isStopping;
        }
        // Taking the shape only now lets a sound begin with what was set right after its start.
        mPlaying.emplace(shape);
    }

    const double rateRatio = static_cast<double>(source.sampleRate()) / kSampleRate;
    std::array<Frame, kControlFrames> scratch;
    while (!block.empty()) {
        const std::span run(scratch.data(), std::min(block.size(), kControlFrames));
        const float speed = mPlaying->speed.advance(shape.speed, run.size()).to;
        mPlaying->resampler.read(source, run, speed * rateRatio);
        mPlaying->effects.process(run, shape);
        mPlaying->fader.apply(run, isStopping ? 0.0F : 1.0F, fadePace);
        addTo(block, run);
        if (mPlaying->resampler.isDrained() || mPlaying->fader.isSilent()) {
            return false;
        }
        block = block.subspan(run.size());
    }
    return true;
}

}  // namespace lumenfold::host
