#pragma once

#include "game/Moments.h"
#include "game/Programs.h"
#include "game/Survey.h"

namespace lumenfold::bench {

struct Measurements {
    Programs programs;
    ByLevel<LevelSurvey> survey;
    Moments moments;
    /// In blocks.
    int hitDelay = 0;
};

/// Prints the figures of each level, then the worst of each figure beside its target. Returns
/// whether all targets are reached.
bool printReport(const Measurements& measured);

}  // namespace lumenfold::bench
