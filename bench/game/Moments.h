#pragma once

#include "game/Survey.h"

namespace lumenfold::bench {

/// Of a level's busiest moment, shown in a window at the game's pace. Times are in seconds.
struct MomentFigures {
    /// The script thread's processor time for the update and the draw list.
    double medianPassTime = 0.0;
    double highPassTime = 0.0;
    /// The real time from the start of a pass until its frame is presented: the median.
    double frameTime = 0.0;
    /// With the graphics driver's threads and the mixing.
    FrameCost cost;
    /// Of this process, from its start to the end of the moment.
    long peakMemory = 0;
};

struct Moments {
    /// What OpenGL calls itself.
    std::string renderer;
    ByLevel<MomentFigures> levels;
};

/// Plays the surveyed game again in this process, in a window, hurrying from moment to moment.
Moments showMoments(const ByLevel<LevelSurvey>& survey);

}  // namespace lumenfold::bench
