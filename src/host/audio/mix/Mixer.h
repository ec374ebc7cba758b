#pragma once

#include <array>
#include <atomic>
#include <optional>
#include <span>

#include "host/audio/Category.h"
#include "host/audio/Format.h"
#include "host/audio/VoiceId.h"
#include "host/audio/dsp/Effects.h"
#include "host/audio/dsp/Fader.h"
#include "host/audio/dsp/History.h"
#include "host/audio/dsp/Limiter.h"
#include "host/audio/dsp/Shape.h"
#include "host/audio/mix/SectionChain.h"
#include "host/audio/mix/Voice.h"

namespace lumenfold::host {

/// Sums the voices and the sections of the music. One thread calls `mix`; everything else is for
/// the script thread, and may be called meanwhile.
class Mixer {
public:
    /// Writes the next frames over `frames`. It takes no lock, allocates and frees nothing, and
    /// reads no file, so a sound device may call it.
    void mix(std::span<Frame> frames);

    /// Absent when every voice is busy.
    std::optional<VoiceId> startVoice(Voice::Setup setup);
    /// Null once that sound is over.
    Voice* findVoice(VoiceId id);

    SectionChain& sections() { return mSections; }
    void setSectionShape(const Shape& shape) { mSectionShape.store(shape); }

    /// From 0 to 1.
    void setVolume(Category category, double volume);
    /// The music as it is heard, before the master volume.
    const History& musicHistory() const { return mMusicHistory; }

    /// Frees what has finished playing.
    void collect();

private:
    struct Bus {
        std::atomic<float> volume = 1.0F;
        Fader fader;
    };

    void mixBlock(std::span<Frame> block);
    void addCategory(Category category, std::span<Frame> block);
    Bus& busOf(Category category) { return category == Category::Music ? mMusic : mMaster; }

    std::array<Voice, kMaxVoices> mVoices;
    std::uint64_t mLastSerial = 0;
    SectionChain mSections;
    SharedShape mSectionShape;
    Effects mSectionEffects;
    Bus mMusic;
    Bus mMaster;
    History mMusicHistory;
    Limiter mLimiter;
};

}  // namespace lumenfold::host
