/*
 * Steps, stops or lists the systems in `mSystems`, which they join when constructed and leave when
 * destroyed. All steps draw from one generator, so the order of that list decides which random
 * numbers each system gets.
 */
#include "native/particles/CVEffects.h"

#include <fmt/core.h>

#include "native/particles/CVParticleSystem.h"

namespace lumenfold::native {

void CVEffects::update(double seconds) {
    if (seconds <= 0.0) {
        return;
    }
    for (CVParticleSystem* system : mSystems) {
        system->step(mRandom, seconds);
    }
}

void CVEffects::stopAllParticleSystems() {
    for (CVParticleSystem* system : mSystems) {
        system->stop(true);
    }
}

int CVEffects::printParticleSystems() const {
    for (const CVParticleSystem* system : mSystems) {
        mLog.Trace(fmt::format("{}: {} particles", system->debugName(), system->particleCount()));
    }
    return static_cast<int>(mSystems.size());
}

}  // namespace lumenfold::native
