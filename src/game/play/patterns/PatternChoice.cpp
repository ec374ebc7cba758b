/*
 * Turns a pattern type into one concrete pick, through a function for each group of types.
 * Sequences step forward by mBitPatternCount and hand over to the standard patterns at their end,
 * while random draws and the chorus cycle share mBitPatternHelpIndex. The caller gets the stem
 * together with what to do after loading: a delay, lengthening, touches to deal out or the type
 * that follows. Some picks also cue a tutorial or unlock the throw as a side effect.
 */
#include "game/play/patterns/PatternChoice.h"

#include <iterator>

#include "base/Random.h"
#include "game/Constants.h"
#include "game/play/patterns/TutorialCue.h"

namespace lumenfold {
namespace {

/// The step of the intro that brings the first scratch.
constexpr int kFirstScratchStep = 4;

/// The first slices wait for the flick tutorial, which comes half a second before them.
constexpr double kFirstThrowDelay = 3.0;
constexpr double kThrowTutorialDelay = 2.5;

// The inputs that the notes of a point pattern need together.
constexpr int kStillPointTouches = 3;
constexpr int kMinMovingPointTouches = 2;
constexpr int kMaxMovingPointTouches = 6;

// Gives -1 for an empty set, so callers that index with it need at least one pattern.
int LastIndex(PatternSet set) {
    return static_cast<int>(set.size()) - 1;
}

}  // namespace

std::optional<PatternPick> PatternChoice::Pick(PatternType type, double playTime) {
    switch (type) {
        case PatternTypeIntro:
            return PickNewIntroSet();
        case PatternTypeStandard:
            return PickNewStandardSet();
        case PatternTypeBonus:
            return PickBonusSet();
        case PatternTypeFullMix:
            return PickFullMixSet(playTime);
        case PatternTypeLearnThrow:
            return PickLearnThrowSet();
        case PatternTypeLearnHold:
            return PickLearnHoldSet();
        case PatternTypePointHoriz:
        case PatternTypePointVert:
        case PatternTypePointBoth:
            return PickNewPointSet(type);
        case PatternTypeComplete:
            break;
    }
    return std::nullopt;
}

PatternPick PatternChoice::PickNewIntroSet() {
    // The count is read before Continue raises it, so 4 means that the fifth pattern is being
    // picked.
    if (mBitPatternCount == kFirstScratchStep && !mConstants.FullMixMode) {
        mTutorial.Arm(mTutorialTypeBad);
    }
    return Continue(PatternSets::Intro());
}

PatternPick PatternChoice::PickLearnThrowSet() {
    // Has to be noted first, since Continue moves the count on.
    const bool isFirst = mBitPatternCount == 0;
    PatternPick pick = Continue(PatternSets::LearnThrow());
    if (isFirst) {
        pick.delay = kFirstThrowDelay;
        // With the touch bot the tutorial is left out, but the slices still come three seconds
        // later.
        if (!mConstants.TouchBotEnabled) {
            mTutorial.Schedule(mTutorialTypeThrow, kThrowTutorialDelay);
        }
    }
    return pick;
}

PatternPick PatternChoice::PickLearnHoldSet() {
    return Continue(PatternSets::LearnHold());
}

std::optional<PatternPick> PatternChoice::PickNewStandardSet() {
    const PatternSet set = PatternSets::Standard(mConstants.CurrentGameLevel);
    // DrawNoRepeat has no answer for an empty set, so it is turned away here.
    if (set.empty()) {
        return std::nullopt;
    }
    return PatternPick{.stem = DrawNoRepeat(set)};
}

std::optional<PatternPick> PatternChoice::PickBonusSet() {
    // Raised before use, so that the -1 set by RestartBonus leads to index 0.
    ++mBitPatternHelpIndex;
    const PatternSet cycle = PatternSets::Bonus(mConstants.CurrentGameLevel);
    if (cycle.empty()) {
        return std::nullopt;
    }
    // A chorus of one pattern has no use for the index, and lets it rise.
    if (cycle.size() == 1) {
        return PatternPick{.stem = cycle.front()};
    }
    // With three patterns the indices run 0, 1, 2, and then 3 wraps to 0. A larger index left by a
    // draw from another set wraps to 0 as well.
    if (mBitPatternHelpIndex > LastIndex(cycle)) {
        mBitPatternHelpIndex = 0;
    }
    return PatternPick{.stem = cycle[mBitPatternHelpIndex]};
}

PatternPick PatternChoice::PickFullMixSet(double playTime) {
    const FullMixBand& band = PatternSets::FullMixAt(playTime);
    if (band.unlocksThrow) {
        mConstants.ThrowUnlocked = true;
    }
    return {.stem = DrawNoRepeat(band.patterns)};
}

PatternPick PatternChoice::PickNewPointSet(PatternType type) {
    // Moving patterns raise the count too, though only the still lessons read it.
    const int count = mBitPatternCount++;
    if (type != PatternTypePointHoriz) {
        return {.stem = DrawNoRepeat(PatternSets::MovingPoints()),
                .touches = mRandom.between(kMinMovingPointTouches, kMaxMovingPointTouches)};
    }

    const PatternSequence lessons = PatternSets::LearnPoint();
    // Point types never set nextType: after the lessons they go on with still points until the
    // type is changed from outside.
    if (count >= std::ssize(lessons)) {
        return {.stem = DrawNoRepeat(PatternSets::StillPoints()), .touches = kStillPointTouches};
    }
    if (count == 0) {
        mTutorial.Arm(mTutorialTypePoint);
    }
    // Each lesson asks for one touch more.
    PatternPick pick = PickFrom(lessons[count]);
    pick.touches = count + 1;
    return pick;
}

PatternPick PatternChoice::Continue(PatternSequence sequence) {
    // The count can be left over from a longer sequence when the type is set from outside.
    PatternPick pick = PickFrom(sequence[mBitPatternCount % sequence.size()]);
    // In a sequence of five, the pick at count 4 makes it 5, which resets it and announces the
    // standard type. A leftover count of 7 would pick step 2 and then end the sequence at once.
    if (++mBitPatternCount >= std::ssize(sequence)) {
        mBitPatternCount = 0;
        pick.nextType = PatternTypeStandard;
    }
    return pick;
}

PatternPick PatternChoice::PickFrom(const SequenceStep& step) {
    // The first pattern stands unless the step asks for a draw.
    PatternPick pick{.stem = step.patterns.front(), .madeLong = step.madeLong};
    if (step.draw == SequenceStep::Draw::Free) {
        pick.stem = step.patterns[mRandom.between(0, LastIndex(step.patterns))];
    } else if (step.draw == SequenceStep::Draw::NoRepeat) {
        pick.stem = DrawNoRepeat(step.patterns);
    }
    return pick;
}

std::string_view PatternChoice::DrawNoRepeat(PatternSet set) {
    const int lastDrawn = mBitPatternHelpIndex;
    // Draws again until the index differs from the last one, so the set needs at least two
    // patterns. Indices are compared, not stems, and after RestartBonus the -1 rules nothing out.
    while (mBitPatternHelpIndex == lastDrawn) {
        mBitPatternHelpIndex = mRandom.between(0, LastIndex(set));
    }
    return set[mBitPatternHelpIndex];
}

}  // namespace lumenfold
