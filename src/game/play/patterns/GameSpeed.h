#pragma once

namespace lumenfold {

/// How fast patterns run. A pattern keeps the speed at which it was loaded.
struct GameSpeed {
    /// The seconds in which full mix goes from the calm of the first level to the peak of the last.
    static constexpr double kFullMixRampTime = 360.0;

    /// The seconds that a note takes to enter at speed 1.
    double mBasePatternStep = 0.75;
    /// Divides every time in a pattern file.
    double mPatternSpeed = 1.0;

    /// `intensity` is the music's, from 0 to 1.
    static GameSpeed ForLevel(int level, double intensity);
    /// `playTime` is the seconds since the game began. The speed has no upper limit; the step
    /// shrinks until it reaches zero at eighteen minutes, and is a millisecond from then on.
    static GameSpeed ForFullMix(double playTime);

    /// The seconds that a note takes to enter, and that a hold note must be held.
    double PatternStep() const { return (1.0 / mPatternSpeed) * mBasePatternStep; }
};

}  // namespace lumenfold
