#pragma once

#include "game/PlayKinds.h"

namespace lumenfold {

class ChargeManager;
struct Constants;
class GameRing;
class InputVisuals;
class PatternQueue;
class PlayScreens;
class Score;

/// Notes are struck with the beam.
constexpr bool IsBeamType(PatternType type) {
    return type < PatternTypePointHoriz;
}

/// The beam is hidden, and notes are covered with the inputs.
constexpr bool IsPointType(PatternType type) {
    return !IsBeamType(type) && type != PatternTypeComplete;
}

/// The pattern type in force, and the change of scene between the beam types and the point types.
class PatternMode {
public:
    struct Dependencies {
        Constants& constants;
        PatternQueue& queue;
        GameRing& ring;
        ChargeManager& charges;
        InputVisuals& inputVisuals;
        Score& score;
        PlayScreens& screens;
    };

    explicit PatternMode(const Dependencies& uses) : mUses(uses) {}

    PatternType Type() const { return mPatternType; }
    /// The scene follows at the next check, however often the type is set until then.
    void SetPatternType(PatternType type);
    /// The intro type, between two games. The end of a game has put the scene back by itself.
    void Reset();

    void CheckForPatternTypeChange();

private:
    struct Staging;

    void Apply(const Staging& staging);

    Dependencies mUses;
    PatternType mPatternType = PatternTypeIntro;
    /// The type that the scene was last set for.
    PatternType mPatternTypePrev = PatternTypeIntro;
    bool mPatternTypeDirty = false;
};

}  // namespace lumenfold
