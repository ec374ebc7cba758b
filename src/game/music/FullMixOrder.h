#pragma once

#include <array>

#include "game/music/AudioTrackDefinitions.h"

namespace lumenfold {

class Random;

/// The order of a full mix: each track from end to end, then one picked at random among those that
/// were not picked lately. Tracks, sections and cues count from 1.
class FullMixOrder {
public:
    explicit FullMixOrder(Random& random) : mRandom(&random) {}

    /// Picks a track and stands at its first cue.
    void PickFullMixTrack();
    /// Goes back to the first cue of the track.
    void Rewind();
    /// Goes on to the next cue, which after the last is the first of a new pick.
    void Advance();

    const Cue& CurrentCue() const;
    int Section() const { return mFullMixSection; }

private:
    static constexpr int mNumPrevFullMixTracks = 4;

    Random* mRandom;
    /// Newest first. A pick counts even if its track is never played.
    std::array<int, mNumPrevFullMixTracks> mPrevFullMixIndexes{-1, -1, -1, -1};
    int mFullMixTrack = 1;
    int mFullMixSection = 1;
    int mFullMixIndex = 1;
};

}  // namespace lumenfold
