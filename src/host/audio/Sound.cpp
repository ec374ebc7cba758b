/*
 * Turns loading, playing and stopping into voices of the player's mixer. A load leaves behind
 * either a decoded clip or just a path; each play then starts a new voice from it and keeps the
 * id, through which later calls look that voice up again.
 */
#include "host/audio/Sound.h"

#include <utility>

#include "host/audio/SoundPlayer.h"
#include "host/audio/decode/Decoder.h"
#include "host/audio/mix/Mixer.h"

namespace lumenfold::host {

Sound::Sound(SoundPlayer& player) : mPlayer(&player) {}

void Sound::load(std::string path, Loading loading) {
    stop();
    mClip.reset();
    mStreamedPath.reset();
    if (loading == Loading::Streamed) {
        mStreamedPath = std::move(path);
    } else if (mPlayer) {
        mClip = mPlayer->mDecoder.loadClip(path);
    }
}

void Sound::play() {
    stop();
    if (!mPlayer || !mPlayer->settings() || (!mClip && !mStreamedPath)) {
        return;
    }
    Voice::Setup setup{.clip = mClip, .loop = mIsLooping ? std::optional(mLoop) : std::nullopt};
    if (mStreamedPath) {
        // Only the path is kept between plays, so each play opens a stream of its own that begins
        // at the first frame.
        setup.stream = mPlayer->mDecoder.openStream({.path = *mStreamedPath, .loop = setup.loop});
    }
    mVoice = mPlayer->mMixer.startVoice(std::move(setup));
}

void Sound::stop() {
    if (Voice* voice = findVoice()) {
        voice->stop(kClickFreeSeconds);
    }
}

bool Sound::isPlaying() const {
    const Voice* voice = findVoice();
    return voice != nullptr && voice->isPlaying();
}

Voice* Sound::findVoice() const {
    return mPlayer && mVoice ? mPlayer->mMixer.findVoice(*mVoice) : nullptr;
}

}  // namespace lumenfold::host
