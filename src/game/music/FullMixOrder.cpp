/*
 * Steps through the full-mix table cue by cue and section by section, and picks another track at
 * random once the last cue is done.
 */
#include "game/music/FullMixOrder.h"

#include <algorithm>

#include "base/Random.h"

namespace lumenfold {

using namespace AudioTrackDefinitions;

void FullMixOrder::PickFullMixTrack() {
    auto& history = mPrevFullMixIndexes;
    // At most four of the ten tracks are barred, so the loop always finds one.
    do {
        mFullMixTrack = mRandom->between(1, kNumFullMixTracks);
    } while (std::find(history.begin(), history.end(), mFullMixTrack) != history.end());

    // The oldest pick drops out: after a pick of 5, {3, 7, -1, -1} becomes {5, 3, 7, -1}.
    std::shift_right(history.begin(), history.end(), 1);
    history.front() = mFullMixTrack;
    Rewind();
}

void FullMixOrder::Rewind() {
    mFullMixSection = kVerseStart;
    mFullMixIndex = 1;
}

void FullMixOrder::Advance() {
    if (mFullMixIndex < FullMixSection(mFullMixTrack, mFullMixSection).Count()) {
        ++mFullMixIndex;
    } else if (mFullMixSection < kSuperChorus) {
        ++mFullMixSection;
        mFullMixIndex = 1;
    } else {
        PickFullMixTrack();
    }
}

const Cue& FullMixOrder::CurrentCue() const {
    return FullMixSection(mFullMixTrack, mFullMixSection).At(mFullMixIndex);
}

}  // namespace lumenfold
