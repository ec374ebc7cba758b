#include "game/play/patterns/PatternManager.h"

namespace lumenfold {

PatternManager::PatternManager(const Dependencies& dependencies)
    : mPools(dependencies.constants, dependencies.stage, dependencies.effects),
      mQueue(dependencies.file, dependencies.log),
      mMode({.constants = dependencies.constants,
             .queue = mQueue,
             .ring = dependencies.ring,
             .charges = dependencies.charges,
             .inputVisuals = dependencies.inputVisuals,
             .score = dependencies.score,
             .screens = dependencies.screens}),
      mScheduler({.constants = dependencies.constants,
                  .random = dependencies.random,
                  .audio = dependencies.audio,
                  .pools = mPools,
                  .queue = mQueue,
                  .mode = mMode,
                  .ring = dependencies.ring,
                  .score = dependencies.score,
                  .screens = dependencies.screens,
                  .achievements = dependencies.achievements}),
      mHits({.constants = dependencies.constants,
             .zel = dependencies.zel,
             .audio = dependencies.audio,
             .effects = dependencies.effects,
             .colors = dependencies.colors,
             .grid = dependencies.grid,
             .pools = mPools,
             .scheduler = mScheduler,
             .charges = dependencies.charges,
             .score = dependencies.score}),
      mMenu({.constants = dependencies.constants,
             .audio = dependencies.audio,
             .effects = dependencies.effects,
             .pools = mPools,
             .queue = mQueue}) {}

void PatternManager::CheckCollision(GameInputs inputs) {
    if (IsBeamType(mMode.Type())) {
        mHits.CheckCollisionWithBeam();
    } else if (IsPointType(mMode.Type())) {
        mHits.CheckCollisionWithInputs(inputs);
    }
}

std::optional<TutorialType> PatternManager::TakeDueTutorial() {
    return mScheduler.Tutorial().TakeDue();
}

}  // namespace lumenfold
