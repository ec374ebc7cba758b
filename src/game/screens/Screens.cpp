/*
 * Hands the long-lived screens their shares of one bundle of references and callbacks. The two
 * pages take the same share through one helper, while the UI and the HUD list their own, because
 * they also need things such as the ring or the score.
 */
#include "game/screens/Screens.h"

#include "game/scene/Scene.h"
#include "host/core/Core.h"

namespace lumenfold {
namespace {

// Designated initialisers have to follow the order in which `PageScreenDependencies` declares its
// fields, so a reordering there must be matched here.
PageScreenDependencies PageScreenUses(const Screens::Dependencies& uses) {
    return {.constants = uses.constants,
            .scheduler = uses.core.scheduler,
            .audio = uses.audio,
            .stage = uses.scene.renderer,
            .font = uses.scene.font,
            .text = uses.scene.textManager};
}

}  // namespace

Screens::Screens(const Dependencies& uses)
    : ui({.constants = uses.constants,
          .graphics = uses.graphics,
          .audio = uses.audio,
          .stage = uses.scene.renderer,
          .font = uses.scene.font,
          .text = uses.scene.textManager,
          .colors = uses.scene.colorManager,
          .ring = uses.ring,
          .installEndingLookUpdate = uses.installEndingLookUpdate,
          .isPlayerSignedIn = uses.isPlayerSignedIn}),
      hud({.constants = uses.constants,
           .random = uses.core.random,
           .graphics = uses.graphics,
           .audio = uses.audio,
           .stage = uses.scene.renderer,
           .font = uses.scene.font,
           .text = uses.scene.textManager,
           .score = uses.score}),
      pauseScreen(uses.constants, uses.audio, uses.scene.textManager),
      credits(PageScreenUses(uses)),
      howToPlay(PageScreenUses(uses), uses.graphics) {}

}  // namespace lumenfold
