/*
 * Keeps the list of live effects and thins it in `update`, walking from newest to oldest. Each
 * effect is first charged to the budget of its priority and unloaded if that is used up; otherwise
 * a finished one has its callback run and is then unloaded. Entries leave the list only in that
 * walk, so `unloadAll` leaves its unloaded effects for the next `update` to drop.
 */
#include "game/scene/effects/ParticleSystemManager.h"

#include <fmt/core.h>

#include "native/particles/CVEffects.h"

namespace lumenfold {
namespace {

constexpr double kSecondsBetweenCounts = 2.0;

/// What is left of the two budgets in one pass.
struct Budgets {
    int low = Constants::MaxParticlesLow;
    int high = Constants::MaxParticlesHigh;

    /// Counts an effect and tells whether it is one too many.
    bool isSpentBy(const ParticleEffect& effect) {
        if (!effect.priority()) {
            return false;
        }
        int& left = *effect.priority() == ParticlePriorityLow ? low : high;
        // With a budget of 3, the first two effects leave 2 and 1, and the third reaches 0 and is
        // too many.
        return --left <= 0;
    }
};

// The callback runs while the native system still exists. `stop(false)` then marks the effect
// stopped, so the `stop(true)` inside `unload` does not reach the system.
void finish(ParticleEffect& effect) {
    if (effect.mCompleteCallback) {
        effect.mCompleteCallback(effect);
    }
    effect.stop(false);
    effect.unload();
}

}  // namespace

ParticleSystemManager::~ParticleSystemManager() {
    unloadAll();
}

void ParticleSystemManager::registerEffect(EffectHandle effect) {
    followRing();
    tActiveParticleSystems.push_back(std::move(effect));
}

void ParticleSystemManager::update() {
    const host::Profiler::Scope scope(mUses.profiler, "ParticleSystemManager.update");
    followRing();
    Budgets budgets;
    // By position, from the end: callbacks append effects, which wait for the next pass.
    for (std::size_t position = tActiveParticleSystems.size(); position-- > 0;) {
        // Refers to the effect, not to its slot in the list, so it stays valid when a callback's
        // new effects make the vector reallocate.
        ParticleEffect& effect = *tActiveParticleSystems[position];
        if (budgets.isSpentBy(effect)) {
            // A trimmed effect gets no callback, even if it had just finished.
            effect.unload();
        } else if (effect.getProp() != nullptr && effect.isDone()) {
            finish(effect);
        }
        if (effect.getProp() == nullptr) {
            tActiveParticleSystems.erase(tActiveParticleSystems.begin() +
                                         static_cast<std::ptrdiff_t>(position));
        }
    }
    if (debugDrawEnabled) {
        printCount();
    }
}

void ParticleSystemManager::stopAll() {
    // Unloading comes before `update`, which then finds no native system and drops these effects
    // without running their callbacks.
    unloadAll();
    update();
    update();
    mUses.effects.stopAllParticleSystems();
}

void ParticleSystemManager::checkForLeaks() const {
    if (const int count = mUses.effects.printParticleSystems(); count > 0) {
        mUses.log.Trace(TT_Error, fmt::format("{} particle systems leakd!", count));
    }
}

void ParticleSystemManager::toggleDisable() {
    bDisabled = !bDisabled;
    mUses.effects.debugDisableParticles(bDisabled);
}

void ParticleSystemManager::followRing() const {
    // A ring of radius 113.4 gives a scale of 0.5.
    mUses.effects.setWorldScale(mUses.constants.GameRingRadius / kAuthoredRingRadius);
}

void ParticleSystemManager::unloadAll() {
    for (const EffectHandle& effect : tActiveParticleSystems) {
        effect->unload();
    }
}

void ParticleSystemManager::printCount() {
    const double now = mUses.clock.now();
    if (now - lastTimePrint > kSecondsBetweenCounts) {
        mUses.log.Trace(TT_Info,
                        fmt::format("Active particles systems: {}", tActiveParticleSystems.size()));
        lastTimePrint = now;
    }
}

}  // namespace lumenfold
