#pragma once

// The states that the modules ask of each other through `Constants`.

namespace lumenfold {

enum class GameStateId {
    /// The splash screens.
    GameStateTitle,
    /// The title is revealed.
    GameStatePreIntro,
    /// The charges light up and the beam connects.
    GameStateIntro,
    GameStateMenu,
    GameStateInGame,
    /// All levels are completed.
    GameStateComplete,
    /// Game over.
    GameStatePost,
    /// Initials are entered.
    GameStateLeaderboardEntry,
    /// The record is shown.
    GameStateLeaderboardShowcase,
    GameStateCredits,
    GameStateHowToPlay,
    /// The benchmark that chooses a visual quality.
    GameStatePerformanceTest,
};
using enum GameStateId;

enum class LevelStateId {
    /// The verse, until the note quota is met.
    LevelStateStart,
    /// The pre-chorus.
    LevelStateBuild,
    /// The chorus.
    LevelStateBonus,
    /// The tally between two levels.
    LevelStateHealth,
};
using enum LevelStateId;

/// What the cue queued last is. The level state follows when that cue starts.
enum class MusicStateId {
    MusicStateLoad = -1,
    MusicStateIntro = 0,
    MusicStateLoop = 1,
    MusicStateBuilding = 2,
    MusicStateBonus = 3,
    MusicStateComplete = 4,
    /// The same as complete: nothing more is queued in either.
    MusicStateEnd = 4,
};
using enum MusicStateId;

/// The steps of the tally, in the order in which it takes them.
enum class HealthState {
    mHealthStateNone,
    mHealthStateTrackComplete,
    mHealthStatePatterns,
    mHealthStateNumPatterns,
    mHealthStatePerfect,
    mHealthStateNumPerfect,
    mHealthStatePercent,
    mHealthStateHealthUp,
};
using enum HealthState;

/// The tally's next step; after the last comes none.
constexpr HealthState NextHealthState(HealthState state) {
    return state == mHealthStateHealthUp ? mHealthStateNone
                                         : static_cast<HealthState>(static_cast<int>(state) + 1);
}

}  // namespace lumenfold
