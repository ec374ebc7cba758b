#include "native/particles/Motion.h"

#include <algorithm>

namespace lumenfold::native {
namespace {

using enum LifeTables::MotionChannel;

/// A smooth field from -1 to 1 on each axis. No part of it changes along its own axis, so it
/// swirls particles about without herding them together.
glm::vec3 noiseAt(glm::vec3 place, float phase) {
    const auto waves = [phase](float first, float second) {
        return 0.6F * sineOfTurns(first + 0.31F * second + phase) +
               0.4F * sineOfTurns(1.73F * first - second - 1.3F * phase);
    };
    return {waves(place.y + 0.13F, place.z), waves(place.x + 0.59F, place.z + 0.37F),
            waves(place.x - 0.29F, place.y)};
}

glm::vec3 turnedInPlane(glm::vec3 vector, float turns) {
    const glm::vec2 turn = glm::normalize(directionOfTurns(turns));
    return {vector.x * turn.x - vector.y * turn.y, vector.x * turn.y + vector.y * turn.x, vector.z};
}

}  // namespace

Motion::Motion(const ParticleValues& values, const LifeTables& tables, const Pose& pose,
               glm::vec3 goal, double time)
    : mValues(values),
      mTables(tables),
      mScale(pose.scale),
      mGoal(goal + toFloats(values.goalOffset) * pose.scale),
      mNoiseFrequency(toFloats(values.noiseResolution * (values.noiseParams.x / kUnitsPerMeter)) /
                      pose.scale),
      mNoiseGain(toFloats(values.noiseGain)),
      mNoisePhase(static_cast<float>(values.noiseParams.y * time + values.noiseParams.z)),
      mStirs(!values.noiseMagnitude.isZero()),
      mSeeks(!values.seekGoalPosition.isZero() || !values.seekGoalOrientation.isZero() ||
             values.goalKillRadius > 0.0),
      mCurls(values.pointsAlongFlight() &&
             (!values.rotationSpeed.isZero() || values.noiseRotation != 0.0)) {}

void Motion::advance(std::span<Particle> particles, float seconds) const {
    const float perSecond = seconds > 0.0F ? 1.0F / seconds : 0.0F;
    const float push = mScale * seconds;
    for (Particle& particle : particles) {
        particle.age += particle.ageRate * seconds;
        if (particle.age >= 1.0F) {
            continue;
        }
        const Row row = mTables.motion.at(particle.age, LifeTables::kLuck[particle.luck].motion);
        // Dividing by the drag is stable at any step, and a particle comes to rest after
        // speed / drag units whatever the frame rate.
        for (int axis = 0; axis < 3; ++axis) {
            particle.velocity[axis] = (particle.velocity[axis] + row[kForceX + axis] * push) /
                                      (1.0F + std::abs(row[kDragX + axis]) * seconds);
        }
        float spin = row[kSpin];
        glm::vec3 carried{};
        if (mStirs) {
            carried = stir(particle, row[kNoise], spin, seconds);
        }
        if (mCurls) {
            particle.velocity = turnedInPlane(particle.velocity, spin * seconds * kTurnsPerDegree);
        } else {
            particle.rotation += spin * seconds * kTurnsPerDegree;
        }
        particle.position += particle.velocity * seconds + carried;
        if (mSeeks) {
            const glm::vec3 pulled = seek(particle, row, seconds);
            particle.position += pulled;
            carried += pulled;
        }
        particle.flight = particle.velocity + carried * perSecond;
    }
}

glm::vec3 Motion::stir(Particle& particle, float magnitude, float& spin, float seconds) const {
    const glm::vec3 noise = noiseAt(particle.position * mNoiseFrequency, mNoisePhase) * magnitude;
    spin += noise.z * static_cast<float>(mValues.noiseRotation);
    const glm::vec3 drift = noise * mNoiseGain * (mScale * seconds);
    particle.velocity += drift * static_cast<float>(mValues.noiseAcceleration);
    return drift * static_cast<float>(mValues.noiseForce);
}

glm::vec3 Motion::seek(Particle& particle, const Row& row, float seconds) const {
    const auto path = mTables.goalPath.at(std::min(1.0F, std::max(0.0F, row[kGoalTime])),
                                          LifeTables::kLuck[particle.luck].goalPath);
    const glm::vec3 way = mGoal + glm::vec3(path[0], path[1], path[2]) * mScale - particle.position;

    if (row[kSteer] > 0.0F) {
        const glm::vec3 aimed = directionOr(way, {}) * glm::length(particle.velocity);
        particle.velocity += (aimed - particle.velocity) * std::min(1.0F, row[kSteer] * seconds);
    }

    // The curve gives the share of the whole way. Taking the matching share of what is left
    // arrives on time at any frame rate, even when the goal moves.
    const float sought = std::clamp(row[kSeek], 0.0F, 1.0F);
    float share = 0.0F;
    if (sought >= 1.0F) {
        share = 1.0F;
    } else if (sought > particle.sought) {
        share = (sought - particle.sought) / (1.0F - particle.sought);
    }
    particle.sought = sought;

    const glm::vec3 left = way * (1.0F - share);
    const float killRadius = static_cast<float>(mValues.goalKillRadius) * mScale;
    if (killRadius > 0.0F && glm::dot(left, left) < killRadius * killRadius) {
        particle.age = 1.0F;
    }
    return way * share;
}

}  // namespace lumenfold::native
