/*
 * Drives the beam's two looping sounds and the music's filters from amounts that the caller passes
 * in. A loop starts on the first call that needs it, and later calls only change its parameter.
 */
#include "game/play/charges/BeamSounds.h"

namespace lumenfold {

void BeamSounds::UpdateBeamSound(double connection) {
    KeepPlaying(mBeamDisableSound, "Zelkan/SFX/HoldandPlay", "holdandplay", connection);
}

void BeamSounds::PlayMeet() {
    mAudio.PlaySound("Zelkan/SFX/HoldandPlayMeet");
}

void BeamSounds::SetSpin(double amount) {
    mAudio.SetMusicParameter("volume", amount);
    UpdateBeamSpinSound(amount);
}

void BeamSounds::SetMuffling(double amount) {
    mAudio.SetMusicParameter("lowpass", amount);
}

void BeamSounds::UpdateBeamSpinSound(double amount) {
    if (amount > 0.0) {
        KeepPlaying(mBeamSpinSound, "Zelkan/SFX/Tremelo", "tremelosfx", amount);
    } else {
        Stop(mBeamSpinSound);
    }
}

void BeamSounds::KeepPlaying(SoundHandle& sound, std::string_view path, std::string_view parameter,
                             double value) {
    // If no sound came back, the handle stays empty and the next call tries again.
    if (!sound) {
        sound = mAudio.PlaySound(path);
    }
    if (sound) {
        sound->setParameter(parameter, value);
    }
}

void BeamSounds::Stop(SoundHandle& sound) {
    mAudio.StopSound(sound, true);
    // An empty handle is what lets KeepPlaying start the sound afresh next time.
    sound.reset();
}

}  // namespace lumenfold
