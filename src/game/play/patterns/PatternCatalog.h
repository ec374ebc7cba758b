#pragma once

#include <string_view>
#include <vector>

#include "game/PlayKinds.h"
#include "game/play/patterns/GameSpeed.h"

namespace lumenfold {

/// Where in a game a pattern is played.
enum class PatternSection { Verse, Build, Chorus, FullMix };

/// One way in which the choice can bring up a pattern file.
struct PatternUse {
    std::string_view stem;
    /// 1 in full mix.
    int level = 1;
    PatternSection section = PatternSection::Verse;
    PatternType type = PatternTypeStandard;
    /// In full mix, the second of play from which it comes up.
    double playTime = 0.0;
    bool madeLong = false;
    bool throwUnlocked = false;
    /// The range of speeds at which it is loaded. The last band of full mix has no end, and gives
    /// the speed after six minutes as its fastest.
    GameSpeed slowest = {};
    GameSpeed fastest = {};
};

/// Every use of every pattern file that the choice can name, level by level and then through full
/// mix. For checks of the content; play does not need it.
std::vector<PatternUse> ListPatternUses();

}  // namespace lumenfold
