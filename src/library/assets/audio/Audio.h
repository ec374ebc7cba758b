#pragma once

#include <optional>
#include <string_view>

#include "host/audio/Sound.h"

namespace lumenfold {
class Log;
}

namespace lumenfold::CVCommon {

class File;

/// Plays single sound files from the platform's audio folder, apart from any event project.
class Audio {
public:
    /// `player` is null where the host has none.
    Audio(const File& file, const Log& log, host::SoundPlayer* player)
        : mFile(file), mLog(log), mPlayer(player) {}

    /// Starts the host's player, or logs that there is none. An absent value is the host's default.
    void init(std::optional<int> sampleRate = {}, std::optional<int> framesPerBuffer = {});
    bool isInitialized() const { return bInitialized; }

    /// Plays a file at once. A loop covers the whole file unless both of its times, in seconds, are
    /// given. Absent without a path and before `init` has succeeded; a file that can't be read
    /// gives a sound all the same.
    std::optional<host::Sound> playSound(std::optional<std::string_view> path,
                                         bool loadIntoMemory = false, bool loop = false,
                                         std::optional<double> loopStart = {},
                                         std::optional<double> loopEnd = {});

    /// A sound that is ready to be streamed and does not play yet. It needs no `init`.
    std::optional<host::Sound> loadSound(std::optional<std::string_view> path);

    static void stopSound(std::optional<host::Sound>& sound);

private:
    std::optional<host::Sound> load(std::optional<std::string_view> path,
                                    host::Sound::Loading loading);

    const File& mFile;
    const Log& mLog;
    host::SoundPlayer* mPlayer;
    bool bInitialized = false;
};

}  // namespace lumenfold::CVCommon
