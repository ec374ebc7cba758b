#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "base/Random.h"
#include "native/particles/LifeTables.h"
#include "native/particles/Particle.h"

namespace lumenfold::native {

class Motion;

/// The emitter and the particles of one system. It knows nothing of props or drawing, and after
/// `start` it allocates only when a reloaded description needs more room.
class Simulation {
public:
    /// No description keeps more particles alive than this.
    static constexpr std::size_t kMaxParticles = 16384;

    /// What a step reads and draws from.
    struct Surroundings {
        const ParticleValues& values;
        const LifeTables& tables;
        Random& random;
        Pose pose;
        glm::vec3 goal;
    };

    /// Starts the emitter from its beginning, at the place where the next step finds it.
    /// Particles that still live fly on.
    void start(const ParticleValues& values);
    void stopEmitting() { mEmitting = false; }
    void removeParticles() { mParticles.clear(); }

    void step(const Surroundings& now, double seconds);

    bool isEmitting() const { return mEmitting; }
    /// Oldest first.
    std::span<const Particle> particles() const { return mParticles; }
    /// The seconds since the start, with the warm-up.
    double time() const { return mTime; }

private:
    /// A number of particles that leave the emitter in one step.
    struct Volley {
        double count = 0.0;
        /// How far the emitter is through its duration, from 0 to 1.
        double progress = 0.0;
    };

    /// Where the emitter has been.
    struct Trail {
        glm::vec3 last;
        glm::vec3 beforeLast;
        /// The pose that the particles have followed so far.
        Pose followed;
    };

    void advance(const Surroundings& now, double seconds);
    void follow(const Surroundings& now, double seconds);
    void emit(const Surroundings& now, const Motion& motion, double seconds);
    Volley takeFromStream(const Surroundings& now, double seconds);
    void launch(const Surroundings& now, const Motion& motion, Volley volley, double seconds);
    glm::vec3 placeOnTrail(const Surroundings& now, float share) const;

    std::vector<Particle> mParticles;
    /// Absent until the first step after a start.
    std::optional<Trail> mTrail;
    double mTime = 0.0;
    /// The fraction of a particle that the steps so far have left over.
    double mOwed = 0.0;
    std::size_t mBurstsFired = 0;
    bool mEmitting = false;
};

}  // namespace lumenfold::native
