#pragma once

#include <optional>
#include <string_view>

#include "game/PlayKinds.h"
#include "game/play/patterns/PatternSets.h"

namespace lumenfold {

struct Constants;
class Random;
class TutorialCue;

/// The next pattern, and what is to be done with it once it is loaded.
struct PatternPick {
    std::string_view stem;
    /// Seconds by which it comes later.
    double delay = 0.0;
    bool madeLong = false;
    /// The inputs to be dealt among its notes, which are then point notes.
    std::optional<int> touches = {};
    /// The type that follows, when this is the last pattern of a sequence.
    std::optional<PatternType> nextType = {};
};

/// Chooses one pattern after the other from `PatternSets`, by the pattern type, the level and the
/// time played. It also cues the tutorials that belong to them, and unlocks the throw in full mix.
class PatternChoice {
public:
    PatternChoice(Constants& constants, Random& random, TutorialCue& tutorial)
        : mConstants(constants), mRandom(random), mTutorial(tutorial) {}

    /// None once the game is complete. `playTime` matters in full mix.
    std::optional<PatternPick> Pick(PatternType type, double playTime);

    /// The next intro, learning or point pattern is the first of its sequence.
    void RestartSequence() { mBitPatternCount = 0; }
    /// The next chorus pattern is the first of its cycle.
    void RestartBonus() { mBitPatternHelpIndex = -1; }

private:
    PatternPick PickNewIntroSet();
    PatternPick PickLearnThrowSet();
    PatternPick PickLearnHoldSet();
    std::optional<PatternPick> PickNewStandardSet();
    std::optional<PatternPick> PickBonusSet();
    PatternPick PickFullMixSet(double playTime);
    PatternPick PickNewPointSet(PatternType type);

    /// The next step of a sequence that gives way to the standard patterns.
    PatternPick Continue(PatternSequence sequence);
    PatternPick PickFrom(const SequenceStep& step);
    std::string_view DrawNoRepeat(PatternSet set);

    Constants& mConstants;
    Random& mRandom;
    TutorialCue& mTutorial;

    /// The patterns picked so far in the current sequence.
    int mBitPatternCount = 0;
    /// The index of the last draw, from whichever set, or the place in the chorus's cycle.
    int mBitPatternHelpIndex = -1;
};

}  // namespace lumenfold
