/*
 * Passes each call on to the event system together with the voice's id, if the system is still
 * there; a handle made by default has no system, so it reports that nothing is playing.
 */
#include "host/audio/SoundEvent.h"

#include "host/audio/EventSystem.h"

namespace lumenfold::host {

SoundEvent::SoundEvent(EventSystem& system, VoiceId voice) : mSystem(&system), mVoice(voice) {}

void SoundEvent::setParameter(std::string_view name, double value) const {
    if (mSystem) {
        mSystem->setParameter(mVoice, name, value);
    }
}

void SoundEvent::setVolume(double volume) const {
    if (mSystem) {
        mSystem->setVolume(mVoice, volume);
    }
}

void SoundEvent::stop(bool hard) const {
    if (mSystem) {
        mSystem->stop(mVoice, hard);
    }
}

bool SoundEvent::isPlaying() const {
    return mSystem && mSystem->isPlaying(mVoice);
}

}  // namespace lumenfold::host
