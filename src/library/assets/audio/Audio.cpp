/*
 * Gets each sound from the host's player and loads the audio file of the given path into it. Both
 * ways to get a sound go through `load`; `playSound` then adds the loop settings and starts it,
 * and is the one that depends on `init`.
 */
#include "library/assets/audio/Audio.h"

#include "base/Log.h"
#include "host/audio/SoundPlayer.h"
#include "library/assets/File.h"

namespace lumenfold::CVCommon {

using Loading = host::Sound::Loading;

void Audio::init(std::optional<int> sampleRate, std::optional<int> framesPerBuffer) {
    if (mPlayer == nullptr) {
        mLog.write("ERROR: SoundPlayer does not exist");
        return;
    }
    // Each absent value is filled in by itself: `init(48000)` sets that sample rate and keeps the
    // default frames per buffer.
    const host::SoundPlayer::Settings defaults;
    mPlayer->start({.sampleRate = sampleRate.value_or(defaults.sampleRate),
                    .framesPerBuffer = framesPerBuffer.value_or(defaults.framesPerBuffer)});
    bInitialized = true;
}

std::optional<host::Sound> Audio::playSound(std::optional<std::string_view> path,
                                            bool loadIntoMemory, bool loop,
                                            std::optional<double> loopStart,
                                            std::optional<double> loopEnd) {
    if (!bInitialized) {
        return std::nullopt;
    }
    std::optional<host::Sound> sound =
        load(path, loadIntoMemory ? Loading::InMemory : Loading::Streamed);
    if (sound) {
        // The loop and its points are set before `play`, so the sound starts with them.
        sound->setLooping(loop);
        if (loop && loopStart && loopEnd) {
            sound->setLoopPoints(*loopStart, *loopEnd);
        }
        sound->play();
    }
    return sound;
}

std::optional<host::Sound> Audio::loadSound(std::optional<std::string_view> path) {
    return load(path, Loading::Streamed);
}

// An absent sound is ignored. A present one is stopped but stays in the optional.
void Audio::stopSound(std::optional<host::Sound>& sound) {
    if (sound) {
        sound->stop();
    }
}

std::optional<host::Sound> Audio::load(std::optional<std::string_view> path, Loading loading) {
    if (!path || mPlayer == nullptr) {
        return std::nullopt;
    }
    host::Sound sound = mPlayer->makeSound();
    sound.load(mFile.getAudioPath(*path), loading);
    return sound;
}

}  // namespace lumenfold::CVCommon
