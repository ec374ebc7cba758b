#pragma once

#include <optional>

namespace lumenfold {

struct Constants;

/// The time left in the playing cue, and the beat that is counted on it.
class MusicClock {
public:
    explicit MusicClock(Constants& constants) : mConstants(constants) {}

    void Init();

    /// Moves the clock on by one pass, then writes the beat into `Constants`. `queueTimeRemaining`
    /// is absent while no cue is in the queue.
    void UpdateMusicTrack(std::optional<double> queueTimeRemaining);

    /// The queue has run empty.
    void RunOut() { mMusicTimer = 0.0; }
    /// Called with the length of each cue as it is queued.
    void SetSoundDuration(double seconds) { mMusicSoundDuration = seconds; }

    void SetAdvanceGameFlag(bool withoutMusic) { mAdvanceGameWithoutMusic = withoutMusic; }
    void SetAdvanceGameScalar(double scalar) { mAdvanceGameScalar = scalar; }

    double TimeLeft() const { return mMusicTimer; }
    /// Measured against the cue queued last, which in the last moments of a cue is the next one.
    double Elapsed() const { return mMusicSoundDuration - mMusicTimer; }
    double GetTrackPercent() const;

private:
    void FollowQueue(double queueTimeRemaining);
    void RunOnFrameTime();
    void UpdateBeat();

    Constants& mConstants;
    bool mAdvanceGameWithoutMusic = false;
    double mAdvanceGameScalar = 1.0;
    double mMusicTimer = 0.0;
    double mMusicSoundDuration = 0.0;
    bool mHeartbeatUp = true;
};

}  // namespace lumenfold
