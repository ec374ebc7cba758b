/*
 * Builds the objects that run the patterns of notes and hands each the references it works with.
 * The pools and the queue are shared: the scheduler fires the queue's records into the pools, the
 * hits are tested there, and the menu uses both for its items. The pattern type held by the mode
 * decides how a collision pass is carried out.
 */
#include "game/play/patterns/PatternManager.h"

namespace lumenfold {

// Members are built in the order of their declaration in the class, so each may take references to
// those declared above it. Moving one there could hand out a reference to an object that is not
// yet built.
PatternManager::PatternManager(const Dependencies& uses)
    : mPools(uses.constants, uses.stage, uses.effects),
      mQueue(uses.file, uses.log),
      mMode({.constants = uses.constants,
             .queue = mQueue,
             .ring = uses.ring,
             .charges = uses.charges,
             .inputVisuals = uses.inputVisuals,
             .score = uses.score,
             .screens = uses.screens}),
      mScheduler({.constants = uses.constants,
                  .random = uses.random,
                  .audio = uses.audio,
                  .pools = mPools,
                  .queue = mQueue,
                  .mode = mMode,
                  .ring = uses.ring,
                  .score = uses.score,
                  .screens = uses.screens,
                  .achievements = uses.achievements}),
      mHits({.constants = uses.constants,
             .zel = uses.zel,
             .audio = uses.audio,
             .effects = uses.effects,
             .colors = uses.colors,
             .grid = uses.grid,
             .pools = mPools,
             .scheduler = mScheduler,
             .charges = uses.charges,
             .score = uses.score}),
      mMenu({.constants = uses.constants,
             .audio = uses.audio,
             .effects = uses.effects,
             .pools = mPools,
             .queue = mQueue}) {}

// `PatternTypeComplete` is neither a beam nor a point type, so then nothing can be struck.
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
