/*
 * Moves particles through one step by forces, drag, noise, spin and a pull towards a goal. The
 * constructor turns the description into world units and flags, and advance then ages each
 * particle, lets push change its velocity, moves it, and lets seek correct the result. Both
 * helpers work on a Body, whose carried part shifts the position without entering the lasting
 * velocity. push assigns carried and seek adds to it, so push has to run first.
 */
#include "native/particles/Motion.h"

#include <algorithm>

namespace lumenfold::native {
namespace {

using enum LifeTables::SeekingLane;

/// A smooth field from -1 to 1 on each axis. No part of it changes along its own axis, so it
/// swirls particles about without herding them together.
Float4 noiseAt(Float4 place, float phase) {
    const Float4 first = Float4{place[1], place[0], place[0]} + Float4{0.13F, 0.59F, -0.29F};
    const Float4 second = Float4{place[2], place[2], place[1]} + Float4{0.0F, 0.37F};
    // The weights 0.7 and 0.3 add up to 1, which keeps the sum of the two layers from -1 to 1.
    return 0.7F * sinesOfTurns(first + (0.31F * second + phase)) +
           0.3F * sinesOfTurns(1.73F * first - (second + 1.3F * phase));
}

// Turns x and y about the z axis and leaves z alone. Normalizing keeps the turn from changing the
// speed, which would add up over many steps.
Float4 turnedInPlane(Float4 vector, float turns) {
    const glm::vec2 turn = glm::normalize(directionOfTurns(turns));
    return Float4{vector[0] * turn.x - vector[1] * turn.y, vector[0] * turn.y + vector[1] * turn.x,
                  vector[2]};
}

// Spin and noise count as forces here because push handles them too. Leaving one out would switch
// it off in a description that has no other force.
bool hasForces(const ParticleValues& v) {
    const std::array curves{&v.globalForceX, &v.globalForceY, &v.globalForceZ,  &v.globalDragX,
                            &v.globalDragY,  &v.globalDragZ,  &v.rotationSpeed, &v.noiseMagnitude};
    return !std::ranges::all_of(curves, &Curve::isZero);
}

}  // namespace

// The object keeps references to values and tables, so both must outlive it. With a scale,
// resolution and noiseParams.x of 1, the noise frequency is 1 / 100 turns a unit, which makes a
// wave 100 units long.
Motion::Motion(const ParticleValues& values, const LifeTables& tables, const Pose& pose,
               glm::vec3 goal, double time)
    : mValues(values),
      mTables(tables),
      mScale(toLanes(glm::vec3(pose.scale))),
      mGoal(toLanes(goal) + toLanes(values.goalOffset) * pose.scale),
      mNoiseFrequency(toLanes(values.noiseResolution * (values.noiseParams.x / kUnitsPerMeter)) /
                      pose.scale),
      mNoiseGain(toLanes(values.noiseGain) * pose.scale),
      mNoisePhase(static_cast<float>(values.noiseParams.y * time + values.noiseParams.z)),
      mHasForces(hasForces(values)),
      mStirs(!values.noiseMagnitude.isZero()),
      mSeeks(!values.seekGoalPosition.isZero() || !values.seekGoalOrientation.isZero() ||
             values.goalKillRadius > 0.0),
      mCurls(values.pointsAlongFlight() &&
             (!values.rotationSpeed.isZero() || values.noiseRotation != 0.0)) {}

[[gnu::flatten]] void Motion::advance(std::span<Particle> particles, float seconds) const {
    // A step of length 0 leaves flight equal to the velocity instead of dividing by 0.
    const float perSecond = seconds > 0.0F ? 1.0F / seconds : 0.0F;
    for (Particle& particle : particles) {
        particle.age += particle.ageRate * seconds;
        // A dead particle leaves before the lookups, since the tables end at an age of 1. It stays
        // where it was until the caller removes it.
        if (particle.age >= 1.0F) {
            continue;
        }
        Body body{.position = toLanes(particle.position), .velocity = toLanes(particle.velocity)};
        if (mHasForces) {
            push(particle, body, seconds);
        }
        body.position += body.velocity * seconds;
        if (mSeeks) {
            seek(particle, body, seconds);
        }
        particle.position = xyzOf(body.position + body.carried);
        particle.velocity = xyzOf(body.velocity);
        particle.flight = xyzOf(body.velocity + body.carried * perSecond);
    }
}

void Motion::push(Particle& particle, Body& body, float seconds) const {
    const CurveTable::Place now(particle.age);
    const LifeTables::Luck& luck = LifeTables::kLuck[particle.luck];
    const Float4 force = mTables.forceAndSpin.at(now, luck.forceAndSpin);
    const Float4 drag = mTables.dragAndNoise.at(now, luck.dragAndNoise);
    // Dividing by the drag is stable at any step, and a particle comes to rest after
    // speed / drag units whatever the frame rate.
    body.velocity =
        (body.velocity + force * (mScale * seconds)) / (1.0F + higherOf(drag, Float4{}) * seconds);

    // The fourth lane of the force table is degrees a second. It did not reach the velocity above,
    // because the fourth lane of mScale is 0.
    float spin = force[LifeTables::kSpin];
    if (mStirs) {
        const Float4 noise =
            noiseAt(body.position * mNoiseFrequency, mNoisePhase) * drag[LifeTables::kNoise];
        // The same drift can act in two ways: noiseAcceleration builds up in the velocity, while
        // noiseForce displaces the particle for this step alone.
        const Float4 drift = noise * (mNoiseGain * seconds);
        body.velocity += drift * static_cast<float>(mValues.noiseAcceleration);
        body.carried = drift * static_cast<float>(mValues.noiseForce);
        spin += noise[2] * static_cast<float>(mValues.noiseRotation);
    }
    // A spin of 90 degrees a second over 0.5 seconds gives 0.125 turns.
    const float turns = spin * (seconds * kTurnsPerDegree);
    // A particle drawn along its flight has its direction set by the velocity, so the spin bends
    // its path instead of turning its picture.
    if (mCurls) {
        body.velocity = turnedInPlane(body.velocity, turns);
    } else {
        particle.rotation += turns;
    }
}

void Motion::seek(Particle& particle, Body& body, float seconds) const {
    const LifeTables::Luck& luck = LifeTables::kLuck[particle.luck];
    const Float4 seeking = mTables.seeking.at(CurveTable::Place(particle.age), luck.seeking);
    // The goal path is read at the time that the goal time curve gives, not at the particle's age.
    // The clamp keeps that time within the table.
    const CurveTable::Place onPath(saturate(seeking[kGoalTime]));
    const Float4 goal = mGoal + mTables.goalPath.at(onPath, luck.goalPath) * mScale;
    const Float4 way = goal - (body.position + body.carried);

    // Steering turns the velocity towards the goal at the present speed. The factor stops at 1, so
    // a long step cannot swing past the aim.
    if (seeking[kSteer] > 0.0F) {
        const Float4 aimed =
            directionOr(way, Float4{}) * std::sqrt(dot(body.velocity, body.velocity));
        body.velocity += (aimed - body.velocity) * std::min(1.0F, seeking[kSteer] * seconds);
    }

    // The curve gives the share of the whole way. Taking the matching share of what is left
    // arrives on time at any frame rate, even when the goal moves.
    const float sought = saturate(seeking[kSeek]);
    float share = 0.0F;
    // At a full share the particle is put on the goal in each step, and so follows one that moves.
    // Below that, a rise from 0.25 to 0.5 takes 0.25 / 0.75, a third of what is left.
    if (sought >= 1.0F) {
        share = 1.0F;
    } else if (sought > particle.sought) {
        share = (sought - particle.sought) / (1.0F - particle.sought);
    }
    // This is stored even when the curve falls. The particle is not pushed back then, but a later
    // rise pulls it on again from the lower share.
    particle.sought = sought;

    const Float4 left = way * (1.0F - share);
    const float killRadius = static_cast<float>(mValues.goalKillRadius) * mScale[0];
    // The distance is the one left after this step's pull, compared in squares to spare a root. A
    // radius of 0 turns the check off.
    if (killRadius > 0.0F && dot(left, left) < killRadius * killRadius) {
        particle.age = 1.0F;
    }
    body.carried += way * share;
}

}  // namespace lumenfold::native
