#pragma once

#include <span>

#include "native/particles/LifeTables.h"
#include "native/particles/Particle.h"

namespace lumenfold::native {

/// The laws that move the particles of one system during one step: forces, drag, noise, rotation
/// and seeking. What the description leaves unused costs nothing.
class Motion {
public:
    /// `goal` is the place of the target, and `time` the seconds that the system has run.
    Motion(const ParticleValues& values, const LifeTables& tables, const Pose& pose, glm::vec3 goal,
           double time);

    /// Ages and moves the particles. Those that die are left with an age of 1 or more.
    void advance(std::span<Particle> particles, float seconds) const;

private:
    /// A particle in the middle of its step.
    struct Body {
        Float4 position;
        Float4 velocity;
        /// How far noise and seeking move it beside its own flight.
        Float4 carried{};
    };

    void push(Particle& particle, Body& body, float seconds) const;
    void seek(Particle& particle, Body& body, float seconds) const;

    const ParticleValues& mValues;
    const LifeTables& mTables;
    /// On x, y and z; its 0 keeps a table's fourth lane out of a vector.
    Float4 mScale;
    Float4 mGoal;
    Float4 mNoiseFrequency;
    Float4 mNoiseGain;
    float mNoisePhase;
    bool mHasForces;
    bool mStirs;
    bool mSeeks;
    bool mCurls;
};

}  // namespace lumenfold::native
