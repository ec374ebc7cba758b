/*
 * Builds the scene's modules and connects them by passing each one the services it needs and
 * references to modules made before it. The effects runtime goes to the particle manager, both go
 * to the particle system, and the renderer takes all three. The renderer is then handed on to the
 * modules that put something on its stage.
 */
#include "game/scene/Scene.h"

#include "host/core/Core.h"

namespace lumenfold {

// Members are built in the order in which Scene.h declares them, whatever the order of this list.
// A member that uses another in its constructor must therefore be declared after it. Destruction
// runs the other way, so users go before what they refer to.
Scene::Scene(const Dependencies& uses)
    : effectsRuntime(uses.core.log),
      particleSystemManager({.log = uses.core.log,
                             .clock = uses.core.clock,
                             .profiler = uses.core.profiler,
                             .constants = uses.constants,
                             .effects = effectsRuntime}),
      particleSystem({.log = uses.core.log,
                      .particles = uses.particles,
                      .effects = effectsRuntime,
                      .manager = particleSystemManager}),
      renderer({.log = uses.core.log,
                .frameLoop = uses.core.frameLoop,
                .device = uses.device,
                .graphics = uses.graphics,
                .constants = uses.constants,
                .effectsRuntime = effectsRuntime,
                .particleSystem = particleSystem,
                .particleSystemManager = particleSystemManager}),
      effects(uses.constants, particleSystem),
      shapes(renderer),
      font(uses.graphics),
      textManager(uses.constants, renderer, font),
      colorManager(uses.constants, uses.setAdvanceGameScalar),
      grid(uses.constants, renderer),
      chargeField(uses.constants, renderer, uses.core.scheduler),
      wind(uses.constants, renderer),
      audioRing(uses.constants, renderer, uses.graphics),
      audioBars(uses.constants, renderer, uses.graphics),
      glowRing(uses.constants, renderer, uses.graphics),
      hudGlow(uses.constants, renderer, uses.graphics) {}

}  // namespace lumenfold
