/*
 * Counts down the seconds left of the playing cue and reads the beat off them. A pass either
 * blends the countdown with the time that the queue reports or runs it on the frame step alone.
 * The beat is written afterwards, even when paused, from the timer as it then stands.
 */
#include "game/music/MusicClock.h"

#include <cmath>

#include "base/Math.h"
#include "game/Constants.h"

namespace lumenfold {
namespace {

/// A queue that is further from the clock than this has jumped, to a new cue; anything less is the
/// jitter of mixing in blocks.
constexpr double kJumpSeconds = 0.5;

}  // namespace

void MusicClock::Init() {
    mAdvanceGameWithoutMusic = false;
    mAdvanceGameScalar = 1.0;
    mMusicTimer = 0.0;
    mMusicSoundDuration = 0.0;
    mHeartbeatUp = true;
}

void MusicClock::UpdateMusicTrack(std::optional<double> queueTimeRemaining) {
    if (!mConstants.mPaused) {
        if (queueTimeRemaining && !mAdvanceGameWithoutMusic) {
            FollowQueue(*queueTimeRemaining);
        } else {
            RunOnFrameTime();
        }
    }
    UpdateBeat();
}

void MusicClock::FollowQueue(double queueTimeRemaining) {
    double predicted = mMusicTimer - mConstants.FrameStep;
    // A prediction of 10.0 against a reported 10.2 gives 10.1, which smooths the jitter; 0.2
    // against 30.0 is a jump, so the timer lands on 30.0 at once.
    if (std::abs(predicted - queueTimeRemaining) > kJumpSeconds) {
        predicted = queueTimeRemaining;
    }
    mMusicTimer = (predicted + queueTimeRemaining) * 0.5;
}

void MusicClock::RunOnFrameTime() {
    mMusicTimer -= mConstants.FrameStep * mAdvanceGameScalar;
    if (mMusicTimer < 0.0) {
        mMusicTimer += mMusicSoundDuration;
    }
}

void MusicClock::UpdateBeat() {
    const double scaledBeat = Constants::BeatDuration / mConstants.BeatScale;
    const double progress = Math::mod(Elapsed(), scaledBeat) / scaledBeat;
    // Progress that falls is taken as a new beat, so the heartbeat turns round: it climbs through
    // one beat and sinks through the next.
    if (mConstants.BeatProgress > progress) {
        mHeartbeatUp = !mHeartbeatUp;
    }
    mConstants.BeatProgress = progress;
    mConstants.Heartbeat = mHeartbeatUp ? progress : 1.0 - progress;
}

double MusicClock::GetTrackPercent() const {
    return mMusicSoundDuration == 0.0 ? 0.0 : 1.0 - mMusicTimer / mMusicSoundDuration;
}

}  // namespace lumenfold
