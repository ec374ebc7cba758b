#pragma once

#include "base/Random.h"
#include "base/Vec3.h"
#include "native/particles/ParticleValues.h"

namespace lumenfold::native {

/// Where a particle starts and where it heads, in the emitter's own space.
struct Launch {
    Vec3 place;
    /// Of length 1.
    Vec3 direction;
};

/// Draws a launch from the emitter's shape and cone as they are at `time`, from 0 to 1 of its
/// duration. `turn` is the particle's share of the way round, for shapes that space them evenly.
Launch drawLaunch(const ParticleValues& values, double time, double turn, Random& random);

/// One draw from -1 to 1.
double drawLuck(Random& random);

}  // namespace lumenfold::native
