#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "game/music/MusicBuffer.h"
#include "game/music/MusicClock.h"
#include "game/music/MusicSequencer.h"
#include "host/audio/SoundEvent.h"

namespace lumenfold {

/// An event that its starter keeps in order to steer or stop it; absent when none was started.
using SoundHandle = std::optional<host::SoundEvent>;

/// The game's music and sound effects. It plays each level's sections without a gap, keeps the beat
/// and the spectrum in `Constants`, and asks for each level state so that it begins with its cue.
/// Without an event system nothing is heard and only the beat runs.
class AudioManager {
public:
    struct Dependencies {
        Constants& constants;
        const Log& log;
        Random& random;
        /// Null where the host has none.
        host::EventSystem* eventSystem = nullptr;
        /// The platform's audio folder, with its closing "/".
        std::string audioFolder;
        /// Puts a value on the debug display. May be empty.
        std::function<void(std::string_view key, double value)> showDebugValue;
    };

    explicit AudioManager(Dependencies uses);
    AudioManager(const AudioManager&) = delete;
    AudioManager& operator=(const AudioManager&) = delete;

    /// Loads the event project and sets up the section queue.
    void Init();
    /// Once a pass, before any state logic, since the music schedules the level states.
    void Update();

    // ---- Sound effects

    /// Starts the event at `path`, such as "Zelkan/SFX/NoteHit". Absent when sound effects are off
    /// or there is no event system.
    SoundHandle PlaySound(std::string_view path);
    /// Does nothing for an absent handle.
    void StopSound(const SoundHandle& sound, bool hardStop);

    // ---- Steering the music. Without an event system these do nothing.

    bool HasEventSystem() const { return mEventSystem != nullptr; }
    /// "lowpass", "highpass", "flange" or "volume" (the depth of a tremolo), from 0 to 1.
    void SetMusicParameter(std::string_view name, double value);
    /// From -1 (left) to 1 (right).
    void SetMusicPan(double pan);
    /// "master" or "music", from 0 to 1.
    void SetCategoryVolume(std::string_view category, double volume);

    // ---- The game flow

    /// Lets the title loop play, from the next pass on.
    void StartAmbientTrack();
    /// Stops the game-over loop.
    void StopAmbientTrack();
    /// Replaces whatever plays by the first cue of the level or of the full-mix track.
    void StartLoopTrack();
    void StopMusicForPostGame();
    /// Replaces the music by the game-over loop.
    void PlayGameEndAudio();
    /// Pauses or resumes the music, as `Constants::mPaused` says.
    void PauseMusic();

    /// Whether the note quota is met, so that the build follows the playing cue.
    void SetEnterBuildStateFlag(bool shouldEnter) {
        mSequencer.SetEnterBuildStateFlag(shouldEnter);
    }
    /// Sets `Constants::FullMixMode` and picks a full-mix track, whichever the mode.
    void SetFullMixMode(bool isOn) { mSequencer.SetFullMixMode(isOn); }
    /// Lets the music clock run on frame time instead of following what is heard.
    void SetAdvanceGameFlag(bool withoutMusic) { mClock.SetAdvanceGameFlag(withoutMusic); }
    /// The speed of the clock while it runs on frame time.
    void SetAdvanceGameScalar(double scalar) { mClock.SetAdvanceGameScalar(scalar); }

    // ---- Read-outs

    /// Rises from 0 to 1 over the build; 1 in the bonus and the looping verse, otherwise 0.
    double GetLevelIntensityFromMusic() const { return mSequencer.GetLevelIntensityFromMusic(); }
    /// The share of the playing cue that has passed.
    double GetTrackPercent() const { return mClock.GetTrackPercent(); }
    /// The set of the level `levelOffset` after the current one; absent past the last level.
    std::optional<int> GetCurrentMusicSet(int levelOffset) const {
        return mSequencer.GetCurrentMusicSet(levelOffset);
    }

private:
    void ShowMemoryUse() const;
    void UpdateFFT();

    Constants& mConstants;
    host::EventSystem* mEventSystem;
    std::string mAudioFolder;
    std::function<void(std::string_view key, double value)> mShowDebugValue;
    MusicClock mClock;
    MusicBuffer mBuffer;
    MusicSequencer mSequencer;
    /// The game-over loop.
    SoundHandle mAmbientCue;
};

}  // namespace lumenfold
