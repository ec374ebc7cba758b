#pragma once

#include "game/Figures.h"

namespace lumenfold::bench {

/// Of a program that runs as a process of its own. Times are in seconds.
struct ProgramFigures {
    /// From the making of the process to its first presented frame: the median of several starts.
    double startTime = 0.0;
    /// The same while the graphics driver keeps no compiled shaders, as on the first start ever.
    double coldStartTime = 0.0;
    /// Over its first seconds.
    FrameCost cost;
    long peakMemory = 0;
};

struct Programs {
    ProgramFigures emptyWindow;
    /// As it ships.
    ProgramFigures game;
};

/// Starts the two in turns, so that a busy machine slows both alike.
Programs measurePrograms();

}  // namespace lumenfold::bench
