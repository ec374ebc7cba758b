#include "game/music/MusicBuffer.h"

#include <string>
#include <utility>

#include "base/Log.h"
#include "game/Constants.h"
#include "game/music/MusicClock.h"
#include "host/audio/SectionQueue.h"

namespace lumenfold {
namespace {

/// The next cue is chosen this long before it is due: late enough to answer the play, and early
/// enough to have its beginning decoded.
constexpr double kTopUpSeconds = 1.5;

}  // namespace

void MusicBuffer::PlayMusicTrack(const Cue& cue) {
    if (!mConstants.UseAudio || mQueue == nullptr) {
        return;
    }
    std::string path = cue.Path();
    mLog.write("adding track to queue: " + path);
    mQueue->add(std::move(path), cue.length);
    mClock.SetSoundDuration(cue.length);
}

void MusicBuffer::FlushMusicBuffer() {
    if (mQueue != nullptr) {
        mQueue->flush();
    }
}

void MusicBuffer::PrepMusicBuffer() {
    if (mQueue != nullptr) {
        mQueue->trim();
    }
}

void MusicBuffer::SetPaused(bool isPaused) {
    if (mQueue != nullptr) {
        mQueue->setPaused(isPaused);
    }
}

std::optional<double> MusicBuffer::TimeRemaining() const {
    if (mQueue == nullptr || mQueue->count() == 0) {
        return std::nullopt;
    }
    return mQueue->timeRemaining();
}

bool MusicBuffer::NeedsCue() const {
    if (mQueue == nullptr || mQueue->isPaused()) {
        return false;
    }
    const int count = mQueue->count();
    if (count != 1) {
        return count == 0;
    }
    // A time of 0 or less is not known yet.
    const double remaining = mQueue->timeRemaining();
    return remaining > 0.0 && remaining < kTopUpSeconds;
}

}  // namespace lumenfold
