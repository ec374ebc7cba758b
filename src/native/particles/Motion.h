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
    using Row = LifeTables::Motion::Row;

    /// Both return how far they carry the particle beside its own flight.
    glm::vec3 stir(Particle& particle, float magnitude, float& spin, float seconds) const;
    glm::vec3 seek(Particle& particle, const Row& row, float seconds) const;

    const ParticleValues& mValues;
    const LifeTables& mTables;
    float mScale;
    glm::vec3 mGoal;
    glm::vec3 mNoiseFrequency;
    glm::vec3 mNoiseGain;
    float mNoisePhase;
    bool mStirs;
    bool mSeeks;
    bool mCurls;
};

}  // namespace lumenfold::native
