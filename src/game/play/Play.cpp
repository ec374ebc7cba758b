/*
 * Builds the modules of play by handing each the references it works with. The outside services
 * come from the dependencies; the rest are the modules' links to one another, with patterns
 * drawing on the most of them.
 */
#include "game/play/Play.h"

#include "game/scene/Scene.h"
#include "host/core/Core.h"
#include "library/assets/Library.h"

namespace lumenfold {

// Members are constructed in the order in which the header declares them, whatever the order
// written here. The score must come before the ring, which takes its rules from it, and the ring,
// charges, input visuals and score must all come before the patterns, which receive them. Moving a
// declaration in the header could hand a module something not yet constructed.
Play::Play(const Dependencies& uses)
    : score({.constants = uses.constants,
             .audio = uses.audio,
             .graphics = uses.library.graphics,
             .stage = uses.scene.renderer,
             .font = uses.scene.font,
             .effects = uses.scene.effects,
             .glow = uses.scene.hudGlow,
             .achievements = uses.achievements}),
      ring({.constants = uses.constants,
            .stage = uses.scene.renderer,
            .audio = uses.audio,
            .score = score.Rules()}),
      charges({.constants = uses.constants,
               .zel = uses.zel,
               .audio = uses.audio,
               .stage = uses.scene.renderer,
               .effects = uses.scene.effects,
               .achievements = uses.achievements}),
      inputVisuals(uses.scene.effects),
      patterns({.constants = uses.constants,
                .log = uses.core.log,
                .random = uses.core.random,
                .file = uses.library.file,
                .zel = uses.zel,
                .audio = uses.audio,
                .stage = uses.scene.renderer,
                .effects = uses.scene.effects,
                .colors = uses.scene.colorManager,
                .grid = uses.scene.grid,
                .ring = ring,
                .charges = charges,
                .inputVisuals = inputVisuals,
                .score = score,
                .screens = uses.screens,
                .achievements = uses.achievements}),
      opponentScore({.constants = uses.constants,
                     .audio = uses.audio,
                     .stage = uses.scene.renderer,
                     .font = uses.scene.font,
                     .effects = uses.scene.effects,
                     .gameService = uses.gameService}) {}

}  // namespace lumenfold
