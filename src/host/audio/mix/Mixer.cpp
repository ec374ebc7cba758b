/*
 * Builds each block up in place: the sections and their effects, the Music pass, the Master pass,
 * then the limiter. A stage works on all that came before it, so the order decides what each
 * volume reaches. Volumes and the section shape cross between threads as atomics.
 */
#include "host/audio/mix/Mixer.h"

#include <algorithm>
#include <utility>

namespace lumenfold::host {
namespace {

/// A volume set in one pass has arrived by the next.
constexpr float kVolumePace = Fader::paceFor(0.015);

}  // namespace

void Mixer::mix(std::span<Frame> frames) {
    while (!frames.empty()) {
        const std::size_t count = std::min(frames.size(), kMaxBlockFrames);
        mixBlock(frames.first(count));
        frames = frames.subspan(count);
    }
}

// The music is part of the master, so one block can hold first the one and then the other.
void Mixer::mixBlock(std::span<Frame> block) {
    // The sections leave frames untouched where they have nothing to play, so the block must be
    // silent beforehand.
    std::fill(block.begin(), block.end(), Frame{});
    mSections.read(block);
    mSectionEffects.process(block, mSectionShape.load());
    addCategory(Category::Music, block);
    mMusicHistory.write(block);

    addCategory(Category::Master, block);
    mLimiter.process(block);
}

void Mixer::addCategory(Category category, std::span<Frame> block) {
    for (Voice& voice : mVoices) {
        voice.mixInto(block, category);
    }
    Bus& bus = busOf(category);
    // The fader scales the whole block, not just what this pass added: with both volumes at 0.5,
    // music leaves the Master pass at 0.25.
    bus.fader.apply(block, bus.volume.load(std::memory_order_relaxed), kVolumePace);
}

std::optional<VoiceId> Mixer::startVoice(Voice::Setup setup) {
    for (std::size_t slot = 0; slot < kMaxVoices; ++slot) {
        if (!mVoices[slot].isBusy()) {
            mVoices[slot].start(std::move(setup), ++mLastSerial);
            return VoiceId{slot, mLastSerial};
        }
    }
    return std::nullopt;
}

Voice* Mixer::findVoice(VoiceId id) {
    Voice& voice = mVoices.at(id.slot);
    // Slots are used again, so the serial tells an old id from the sound that now has its slot.
    return voice.serial() == id.serial && voice.isBusy() ? &voice : nullptr;
}

void Mixer::setVolume(Category category, double volume) {
    busOf(category).volume.store(static_cast<float>(toShare(volume)), std::memory_order_relaxed);
}

void Mixer::collect() {
    for (Voice& voice : mVoices) {
        voice.collect();
    }
    mSections.collect();
}

}  // namespace lumenfold::host
