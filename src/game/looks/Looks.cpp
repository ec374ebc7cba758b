/*
 * Connects post-processing, the look manager and the debug views to the systems they work on, and
 * does nothing beyond constructing them.
 */
#include "game/looks/Looks.h"

#include "game/play/Play.h"
#include "host/core/Core.h"

namespace lumenfold {

// Members are built in the order in which the struct declares them, so post must stay declared
// ahead of manager and debugViews, which both receive it here.
Looks::Looks(const Dependencies& uses)
    : post({.log = uses.core.log,
            .profiler = uses.core.profiler,
            .device = uses.device,
            .graphics = uses.graphics,
            .constants = uses.constants,
            .scene = uses.scene,
            .inputVisuals = uses.play.inputVisuals}),
      manager({.log = uses.core.log,
               .constants = uses.constants,
               .scene = uses.scene,
               .post = post,
               .score = uses.play.score,
               .inputVisuals = uses.play.inputVisuals},
              uses.core.random),
      debugViews(uses.core.log, post, uses.scene) {}

}  // namespace lumenfold
