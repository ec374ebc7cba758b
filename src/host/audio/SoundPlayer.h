#pragma once

#include <optional>

#include "base/Watch.h"
#include "host/audio/Format.h"
#include "host/audio/Sound.h"

namespace lumenfold::host {

class Decoder;
class Mixer;

/// Plays single sound files, apart from any event project. For the script thread.
class SoundPlayer : public Watchable {
public:
    /// What a program would like of the device. The player shares the mixer, whose own rate and
    /// block size hold; every file is converted to that rate.
    struct Settings {
        int sampleRate = kSampleRate;
        int framesPerBuffer = static_cast<int>(kMaxBlockFrames);
    };

    SoundPlayer(Mixer& mixer, Decoder& decoder) : mMixer(mixer), mDecoder(decoder) {}

    /// Sounds can be made and loaded at any time, but play only once the player is started.
    void start(Settings settings) { mSettings = settings; }
    /// Absent until the player is started.
    const std::optional<Settings>& settings() const { return mSettings; }

    Sound makeSound() { return Sound(*this); }

private:
    friend class Sound;

    Mixer& mMixer;
    Decoder& mDecoder;
    std::optional<Settings> mSettings;
};

}  // namespace lumenfold::host
