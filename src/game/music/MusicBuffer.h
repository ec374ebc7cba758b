#pragma once

#include <optional>

#include "game/music/AudioTrackDefinitions.h"

namespace lumenfold {

namespace host {
class SectionQueue;
}

class Log;
class MusicClock;
struct Constants;

/// The cues that are on their way to being heard: the host's section queue, as the sequencer needs
/// it. Without a queue it stays empty and never asks for a cue.
class MusicBuffer {
public:
    /// `queue` may be null.
    MusicBuffer(const Constants& constants, const Log& log, MusicClock& clock,
                host::SectionQueue* queue)
        : mConstants(constants), mLog(log), mClock(clock), mQueue(queue) {}

    /// Queues a cue behind those that are there.
    void PlayMusicTrack(const Cue& cue);
    /// Empties the queue, which stops the playing cue.
    void FlushMusicBuffer();
    /// Removes the cues that are not playing.
    void PrepMusicBuffer();
    void SetPaused(bool isPaused);

    /// The seconds left of the playing cue; absent when there is none.
    std::optional<double> TimeRemaining() const;
    /// Whether the queue runs and is empty, or is close to the end of its only cue.
    bool NeedsCue() const;

private:
    const Constants& mConstants;
    const Log& mLog;
    MusicClock& mClock;
    host::SectionQueue* mQueue;
};

}  // namespace lumenfold
