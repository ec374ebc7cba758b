#pragma once

#include "game/Figures.h"

namespace lumenfold::bench {

/// What is known of a level from all its passes, without rasterising any.
struct LevelSurvey {
    /// The pass of the playthrough after which the level's busiest moment begins: that in which the
    /// rasteriser has most to do.
    long busiestPass = 0;
    /// How many times over a frame of that moment covers the screen.
    double screensFilled = 0.0;
    int mostDrawCalls = 0;
    /// The passes that spawn, load, save and log nothing, and the allocations in them.
    long steadyPasses = 0;
    long steadyAllocations = 0;
};

/// Plays the game in a process of its own, so that it leaves nothing in this one's memory.
ByLevel<LevelSurvey> surveyLevels();

}  // namespace lumenfold::bench
