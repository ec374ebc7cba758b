#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/Watch.h"
#include "host/audio/Loop.h"
#include "host/audio/VoiceId.h"

namespace lumenfold::host {

class SoundPlayer;
class Voice;
struct Clip;

/// One Ogg Vorbis file of the `SoundPlayer`. Dropping it lets it play on. A file that can't be read
/// is logged and stays silent; once the player is gone, every call does nothing.
class Sound {
public:
    enum class Loading { InMemory, Streamed };

    /// Stops what was loaded before.
    void load(std::string path, Loading loading);

    /// These two take effect at the next `play`. Without loop points the whole file repeats.
    void setLooping(bool isLooping) { mIsLooping = isLooping; }
    void setLoopPoints(double startSeconds, double endSeconds) {
        mLoop = {startSeconds, endSeconds};
    }

    /// Plays from the beginning, also when it was playing already.
    void play();
    void stop();
    bool isPlaying() const;

private:
    friend class SoundPlayer;

    explicit Sound(SoundPlayer& player);

    Voice* findVoice() const;

    Watch<SoundPlayer> mPlayer;
    /// One of these two is set once a file is loaded.
    std::shared_ptr<const Clip> mClip;
    std::optional<std::string> mStreamedPath;
    bool mIsLooping = false;
    Loop mLoop;
    std::optional<VoiceId> mVoice;
};

}  // namespace lumenfold::host
