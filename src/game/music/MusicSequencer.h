#pragma once

#include <optional>

#include "game/GameStates.h"
#include "game/music/AudioTrackDefinitions.h"
#include "game/music/FullMixOrder.h"

namespace lumenfold {

class MusicBuffer;
class MusicClock;
class Random;
struct Constants;

/// Chooses each next cue by level, section and mode, and asks for the level state that begins with
/// it. `Constants::MusicState` describes the cue queued last, which is the next to be heard.
class MusicSequencer {
public:
    MusicSequencer(Constants& constants, Random& random, MusicClock& clock, MusicBuffer& buffer)
        : mConstants(constants),
          mRandom(random),
          mClock(clock),
          mBuffer(buffer),
          mFullMix(random) {}

    void Init();

    /// These two are called once a pass, after the clock has moved.
    void UpdateIntensityDelay();
    void TopUp();

    /// Replaces whatever plays by the first cue of the level or of the full-mix track.
    void StartLoopTrack();
    void SetFullMixMode(bool isOn);
    void SetEnterBuildStateFlag(bool shouldEnter) { mShouldEnterBuildState = shouldEnter; }

    double GetLevelIntensityFromMusic() const;
    /// Absent past the last level.
    std::optional<int> GetCurrentMusicSet(int levelOffset) const;

private:
    void AdvanceMusicTrack();
    void AdvanceVerse(int set);
    void AdvanceBuild(int set);
    void AdvanceBonus(int set);
    void AdvanceFullMixTrack();

    /// Queues the verse start of a set, or the closing note when there is no set.
    void BeginLevel(std::optional<int> set);
    void SetMusicSection(int section, int set);
    void PlayCurrentCue(int set);
    /// Asks for `levelState` to begin when the cue being queued does.
    void Announce(LevelStateId levelState, MusicStateId musicState);
    void CalculateBuildStateTotalDuration(int set);

    Constants& mConstants;
    Random& mRandom;
    MusicClock& mClock;
    MusicBuffer& mBuffer;
    FullMixOrder mFullMix;

    /// The note quota is met: the build follows the playing cue.
    bool mShouldEnterBuildState = false;
    /// The section being queued, the place in it of the cue queued last, and its number of cues.
    int mMusicSection = AudioTrackDefinitions::kVerseStart;
    int mMusicSectionIndex = 0;
    int mMusicSectionMaxIndex = 0;
    double mBuildStateTotalDuration = 0.0;
    /// The seconds until the queued cue starts that changes the intensity.
    double mIntensityDelay = 0.0;
};

}  // namespace lumenfold
