/*
 * Wires the developer tools to the game in two steps. The constructor builds the reports, keys and
 * performance test, and the display follows only with `CreateDisplay`, which relies on the
 * dependencies kept here.
 */
#include "game/flow/debug/DebugAids.h"

#include "game/looks/Looks.h"
#include "game/scene/Scene.h"
#include "host/core/Core.h"

namespace lumenfold {

// The performance test's callback captures `this`, so the aids must stay at one address. Values it
// shows before the display exists are dropped by `ShowValue`.
DebugAids::DebugAids(const Dependencies& uses)
    : objectReports(uses.core.log, uses.device),
      keys({.log = uses.core.log,
            .keyboard = uses.keyboard,
            .constants = uses.constants,
            .scene = uses.scene,
            .score = uses.score,
            .looks = uses.looks}),
      performanceTest({.log = uses.core.log,
                       .clock = uses.core.clock,
                       .constants = uses.constants,
                       .scene = uses.scene,
                       .post = uses.looks.post,
                       .views = uses.looks.debugViews,
                       .showDebugValue = [this](auto key, auto value) { ShowValue(key, value); }}),
      mUses(uses) {}

void DebugAids::CreateDisplay() {
    const Stage& stage = mUses.scene.renderer;
    // Builds the display in place and destroys an earlier one first. The UI viewport is
    // dereferenced, so it must exist by now.
    g_DebugDisplay.emplace(DebugDisplay::Dependencies{.core = mUses.core,
                                                      .device = mUses.device,
                                                      .graphics = mUses.graphics,
                                                      .constants = mUses.constants,
                                                      .post = mUses.looks.post,
                                                      .objectReports = objectReports},
                           *stage.mUIViewport, stage.mGameCamera);
}

}  // namespace lumenfold
