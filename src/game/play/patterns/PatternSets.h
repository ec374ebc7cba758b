#pragma once

#include <span>
#include <string>
#include <string_view>

#include "game/PlayKinds.h"

namespace lumenfold {

/// Patterns by the stems of their files. The order matters: the choice remembers an index.
using PatternSet = std::span<const std::string_view>;

/// The path of a pattern's file below the data folder.
std::string PatternPath(std::string_view stem);

/// One step of a fixed sequence of patterns.
struct SequenceStep {
    enum class Draw {
        /// The step has one pattern.
        None,
        /// Any of them, by a draw that the next pick does not remember.
        Free,
        /// Any but the one with the index picked last.
        NoRepeat,
    };

    PatternSet patterns;
    Draw draw = Draw::None;
    /// The pattern waits for the player.
    bool madeLong = false;
};

using PatternSequence = std::span<const SequenceStep>;

/// A stretch of a full-mix game.
struct FullMixBand {
    /// The second of play at which the band begins. It lasts until the next one does.
    double from = 0.0;
    PatternSet patterns;
    bool unlocksThrow = false;
};

/// The tables from which the next pattern is chosen. A level outside 1 to `NumGameLevels` has no
/// patterns.
namespace PatternSets {

PatternSequence Intro();
PatternSequence LearnThrow();
PatternSequence LearnHold();
PatternSequence LearnPoint();
PatternSet StillPoints();
PatternSet MovingPoints();

/// The type with which a level's verse begins.
PatternType VerseType(int level);
/// For a level's verse and build.
PatternSet Standard(int level);
/// For a level's chorus, which plays them in turn.
PatternSet Bonus(int level);

std::span<const FullMixBand> FullMixBands();
const FullMixBand& FullMixAt(double playTime);

}  // namespace PatternSets

}  // namespace lumenfold
