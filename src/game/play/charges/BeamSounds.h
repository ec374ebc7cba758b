#pragma once

#include "game/music/AudioManager.h"

namespace lumenfold {

/// What the beam does to the sound: its own two loops, and two filters of the music. All amounts
/// run from 0 to 1.
class BeamSounds {
public:
    explicit BeamSounds(AudioManager& audio) : mAudio(audio) {}

    /// Keeps the hold sound playing, the higher the more of the beam is built.
    void UpdateBeamSound(double connection);
    void StopBeamSound() { Stop(mBeamDisableSound); }
    /// The two halves of the beam have met.
    void PlayMeet();

    /// Sets the music's tremolo and the spin sound, which plays while `amount` is above 0.
    void SetSpin(double amount);
    /// Sets the music's low-pass filter.
    void SetMuffling(double amount);

private:
    void UpdateBeamSpinSound(double amount);
    void KeepPlaying(SoundHandle& sound, std::string_view path, std::string_view parameter,
                     double value);
    void Stop(SoundHandle& sound);

    AudioManager& mAudio;
    SoundHandle mBeamDisableSound;
    SoundHandle mBeamSpinSound;
};

}  // namespace lumenfold
