/*
 * Decides which cue follows the one that is playing, and sets the music state and the wanted level
 * state to match. When the buffer asks for a cue, the choice goes by mode: a normal level moves
 * from verse start through verse loop, pre-chorus and chorus to the next level's verse, while the
 * full mix follows its own order. Level changes are timed by the clock's remaining seconds, so
 * they fall due when the queued cue begins. The clock must therefore have moved before a top-up.
 */
#include "game/music/MusicSequencer.h"

#include <span>

#include "base/Random.h"
#include "game/Constants.h"
#include "game/music/MusicBuffer.h"
#include "game/music/MusicClock.h"

namespace lumenfold {

using namespace AudioTrackDefinitions;

namespace {

/// For working on a track: with a set's number here, every level plays that set.
constexpr std::optional<int> OverrideSet;

double TotalLength(std::span<const Cue> cues) {
    double total = 0.0;
    for (const Cue& cue : cues) {
        total += cue.length;
    }
    return total;
}

}  // namespace

void MusicSequencer::Init() {
    mFullMix = FullMixOrder(mRandom);
    mShouldEnterBuildState = false;
    mMusicSection = kVerseStart;
    mMusicSectionIndex = 0;
    mMusicSectionMaxIndex = 0;
    mBuildStateTotalDuration = 0.0;
    mIntensityDelay = 0.0;
}

void MusicSequencer::UpdateIntensityDelay() {
    // The delay runs on below zero, which the intensity reads as the cue having started.
    mIntensityDelay -= mConstants.FrameStep;
}

void MusicSequencer::TopUp() {
    if (mConstants.mPaused || mConstants.MusicState == MusicStateEnd || !mBuffer.NeedsCue()) {
        return;
    }
    // An absent time means that the queue ran dry, so the new cue starts at once. The timer has to
    // be zero before the advance, which reads it as the wait until that start.
    if (!mBuffer.TimeRemaining()) {
        mClock.RunOut();
    }
    if (mConstants.FullMixMode) {
        AdvanceFullMixTrack();
    } else {
        AdvanceMusicTrack();
    }
}

void MusicSequencer::StartLoopTrack() {
    mBuffer.FlushMusicBuffer();
    if (!mConstants.FullMixMode) {
        BeginLevel(GetCurrentMusicSet(0));
        return;
    }
    // A top-up may have moved on between the menu's choice and the start of the game, and the
    // section may be left over from the game before.
    mFullMix.Rewind();
    mMusicSection = kVerseStart;
    mBuffer.PlayMusicTrack(mFullMix.CurrentCue());
    mConstants.MusicState = MusicStateLoop;
}

void MusicSequencer::SetFullMixMode(bool isOn) {
    mConstants.FullMixMode = isOn;
    mFullMix.PickFullMixTrack();
}

double MusicSequencer::GetLevelIntensityFromMusic() const {
    if (mConstants.MusicState == MusicStateBuilding) {
        double completed = 0.0;
        // With pre-chorus cues of 8 seconds each and 4 seconds left of the second, this gives (8 +
        // 4) / 16 = 0.75. In the full mix the build is a single cue, so nothing is added for
        // earlier ones.
        if (const std::optional<int> set = GetCurrentMusicSet(0); set && !mConstants.FullMixMode) {
            completed = TotalLength(LevelSection(*set, kPreChorus).Before(mMusicSectionIndex));
        }
        return (completed + mClock.Elapsed()) / mBuildStateTotalDuration;
    }
    // The music state has already moved on to the bonus here, so the intensity comes from the
    // delay instead: 1 second left of a 16-second build gives 15 / 16.
    if (mConstants.LevelState == LevelStateBuild) {
        // The chorus is queued but has not started.
        return (mBuildStateTotalDuration - mIntensityDelay) / mBuildStateTotalDuration;
    }
    if (mConstants.LevelState == LevelStateBonus) {
        return 1.0;
    }
    const bool isPastVerseStart = mMusicSection != kVerseStart && mIntensityDelay <= 0.0;
    return mConstants.MusicState == MusicStateLoop && isPastVerseStart ? 1.0 : 0.0;
}

std::optional<int> MusicSequencer::GetCurrentMusicSet(int levelOffset) const {
    if (OverrideSet) {
        return OverrideSet;
    }
    const int level = mConstants.CurrentGameLevel + levelOffset;
    if (level > Constants::NumGameLevels) {
        return std::nullopt;
    }
    // Levels count from 1 and the sets repeat: were there four sets, level 5 would play set 1
    // again.
    return (level - 1) % kNumSets + 1;
}

void MusicSequencer::AdvanceMusicTrack() {
    if (mConstants.MusicState == MusicStateIntro) {
        mBuffer.PlayMusicTrack(IntroTrack);
        return;
    }
    const std::optional<int> set = GetCurrentMusicSet(0);
    if (!set) {
        return;
    }
    // After the closing note the state matches none of these branches, so nothing more is queued.
    if (mConstants.MusicState == MusicStateLoop) {
        AdvanceVerse(*set);
    } else if (mConstants.MusicState == MusicStateBuilding) {
        AdvanceBuild(*set);
    } else if (mConstants.MusicState == MusicStateBonus) {
        AdvanceBonus(*set);
    }
}

void MusicSequencer::AdvanceVerse(int set) {
    // The build takes precedence over the rest of the verse, whichever part is playing. The flag
    // is cleared here so that one request starts one build.
    if (mShouldEnterBuildState) {
        Announce(LevelStateBuild, MusicStateBuilding);
        mShouldEnterBuildState = false;
        CalculateBuildStateTotalDuration(set);
        SetMusicSection(kPreChorus, set);
    } else if (mMusicSection == kVerseStart) {
        // The index names the cue queued last, so it must pass the maximum before the section is
        // over: with two cues, 2 still plays and 3 moves on to the loop.
        if (++mMusicSectionIndex > mMusicSectionMaxIndex) {
            SetMusicSection(kVerseLoop, set);
            mIntensityDelay = mClock.TimeLeft();
        }
    } else {
        const int count = LevelSection(set, kVerseLoop).Count();
        const int previous = mMusicSectionIndex;
        // Draws again until the cue differs from the last one. A section with a single cue would
        // never get out of the loop without the count check.
        do {
            mMusicSectionIndex = mRandom.between(1, count);
        } while (mMusicSectionIndex == previous && count > 1);
    }
    PlayCurrentCue(set);
}

void MusicSequencer::AdvanceBuild(int set) {
    if (mMusicSectionIndex == mMusicSectionMaxIndex) {
        mIntensityDelay = mClock.TimeLeft();
        Announce(LevelStateBonus, MusicStateBonus);
        SetMusicSection(kChorus, set);
    } else {
        ++mMusicSectionIndex;
    }
    PlayCurrentCue(set);
}

void MusicSequencer::AdvanceBonus(int set) {
    if (mMusicSectionIndex == mMusicSectionMaxIndex) {
        // This must come before BeginLevel, which replaces the loop state by the complete state
        // when no further level has a set.
        Announce(LevelStateHealth, MusicStateLoop);
        // The level goes up only when the tally begins, but its music plays under the tally.
        BeginLevel(GetCurrentMusicSet(1));
    } else {
        ++mMusicSectionIndex;
        PlayCurrentCue(set);
    }
}

void MusicSequencer::AdvanceFullMixTrack() {
    // The order moves first, so the cue and the section read below both belong to the new place.
    mFullMix.Advance();
    const Cue& cue = mFullMix.CurrentCue();
    mBuffer.PlayMusicTrack(cue);

    switch (mFullMix.Section()) {
        case kVerseStart:
            mMusicSection = kVerseStart;
            Announce(LevelStateStart, MusicStateLoop);
            break;
        case kVerseLoop:
            mMusicSection = kVerseLoop;
            mIntensityDelay = mClock.TimeLeft();
            break;
        case kPreChorus:
        case kBridge:
            Announce(LevelStateBuild, MusicStateBuilding);
            mBuildStateTotalDuration = cue.length;
            break;
        case kChorus:
        case kSuperChorus:
            mIntensityDelay = mClock.TimeLeft();
            Announce(LevelStateBonus, MusicStateBonus);
            break;
    }
}

void MusicSequencer::BeginLevel(std::optional<int> set) {
    if (set) {
        SetMusicSection(kVerseStart, *set);
        PlayCurrentCue(*set);
    } else {
        mBuffer.PlayMusicTrack(GameCompleteTrack);
    }
    mConstants.MusicState = set ? MusicStateLoop : MusicStateComplete;
}

void MusicSequencer::SetMusicSection(int section, int set) {
    mMusicSection = section;
    mMusicSectionIndex = 1;
    mMusicSectionMaxIndex = LevelSection(set, section).Count();
    // Drops what is waiting so that the new section directly follows the playing cue. It has to
    // happen before PlayCurrentCue, whose cue would otherwise be removed as well.
    mBuffer.PrepMusicBuffer();
}

void MusicSequencer::PlayCurrentCue(int set) {
    mBuffer.PlayMusicTrack(LevelSection(set, mMusicSection).At(mMusicSectionIndex));
}

void MusicSequencer::Announce(LevelStateId levelState, MusicStateId musicState) {
    mConstants.DesiredLevelState = levelState;
    // With 1.2 seconds left of the playing cue, the level state is due to switch in 1.2 seconds,
    // as the queued cue takes over.
    mConstants.LevelStateSwitchTimer = mClock.TimeLeft();
    mConstants.MusicState = musicState;
}

void MusicSequencer::CalculateBuildStateTotalDuration(int set) {
    mBuildStateTotalDuration = TotalLength(LevelSection(set, kPreChorus).All());
}

}  // namespace lumenfold
