/*
 * Runs one particle system over time: it launches particles, moves them through Motion and removes
 * the dead. start prepares a run, the first step after it records the emitter's pose and plays the
 * warm-up, and each step ends in advance. There, living particles follow the emitter and move
 * before new ones are added, because launch moves the new ones through their own part of the step.
 * The clock and the trail change last, since emission measures from their old values.
 */
#include "native/particles/Simulation.h"

#include <algorithm>
#include <cmath>

#include <glm/matrix.hpp>

#include "base/Math.h"
#include "native/particles/EmitterShape.h"
#include "native/particles/Motion.h"

namespace lumenfold::native {
namespace {

/// A warm-up takes coarse steps and has an end, so that it fits into one frame.
constexpr double kWarmupStep = 1.0 / 15.0;
// At 15 steps a second this bounds a warm-up to 450 steps.
constexpr double kLongestWarmup = 30.0;

/// Stands in for a lifetime or a duration of 0 or less.
constexpr double kShortestTime = 1e-3;

/// The longest step that the room for particles allows for.
constexpr double kLongestStep = 0.25;

/// A stream of this many particles a second has one in every frame, even in a short one that makes
/// up for a late one. Cursors are their newest particle, and would blink otherwise.
constexpr double kEveryFrameRate = 60.0;

/// The most particles that the description can have alive at once.
std::size_t roomFor(const ParticleValues& values) {
    double count = 0.0;
    if (values.emitterDuration == EmitterDuration::Burst) {
        for (const Curve::Keyframe& burst : values.rate.keyframes()) {
            // This counts all bursts as alive together. A burst of 20 with a variance of 5 takes
            // 26 places, the last one a margin for rounding.
            count += std::max(0.0, burst.value + std::abs(burst.variance)) + 1.0;
        }
    } else {
        // A rate of 10 and a lifetime of 1 give 10 * 1.25 + 2 = 14.5, hence 14 places.
        count = values.rate.peak() * (values.lifetime.peak() + kLongestStep) + 2.0;
    }
    return static_cast<std::size_t>(Math::pin(count, 0.0, Simulation::kMaxParticles));
}

double durationOf(const ParticleValues& values) {
    return std::max(values.duration, kShortestTime);
}

}  // namespace

void Simulation::start(const ParticleValues& values) {
    // Particles of an earlier run may still be alive, so the room for the new run comes on top of
    // theirs.
    mParticles.reserve(std::min(mParticles.size() + roomFor(values), kMaxParticles));
    // An empty trail tells the next step to take the emitter's present place as its start and to
    // warm up.
    mTrail.reset();
    mTime = 0.0;
    // Even the slowest stream shows its first particle at once.
    mOwed = std::nextafter(1.0, 0.0);
    mBurstsFired = 0;
    mEmitting = true;
}

void Simulation::step(const Surroundings& now, double seconds) {
    // The values can differ from those given to start. A reserve does not shrink the room, and
    // launch takes the capacity as its limit.
    mParticles.reserve(roomFor(now.values));
    if (!mTrail) {
        mTrail = Trail{now.pose.origin, now.pose.origin, now.pose};
        const double warmup = Math::pin(now.values.warmupTime, 0.0, kLongestWarmup);
        // Half a second is 7.5 coarse steps, rounded up to 8 of 0.0625 seconds, so the steps add
        // up to the exact time. Without a warm-up the loop does not run.
        const int steps = static_cast<int>(std::ceil(warmup / kWarmupStep));
        for (int i = 0; i < steps; ++i) {
            advance(now, warmup / steps);
        }
    }
    advance(now, seconds);
}

void Simulation::advance(const Surroundings& now, double seconds) {
    if (now.values.inheritTransform != 0.0) {
        follow(now, seconds);
    }
    const Motion motion(now.values, now.tables, now.pose, now.goal, mTime);
    // This comes before emit, or new particles would go through the step twice.
    motion.advance(mParticles, static_cast<float>(seconds));
    if (mEmitting) {
        emit(now, motion, seconds);
    }
    // The order stays, or particles that cover each other would flicker.
    std::erase_if(mParticles, [](const Particle& particle) { return particle.age >= 1.0F; });
    mTime += seconds;
    mTrail->beforeLast = mTrail->last;
    mTrail->last = now.pose.origin;
}

void Simulation::follow(const Surroundings& now, double seconds) {
    const double rate = now.values.inheritTransformRate;
    // The gap shrinks by a power of e, so two half steps close as much of it as one whole step
    // does.
    const auto closed = static_cast<float>(rate > 0.0 ? 1.0 - std::exp(-rate * seconds) : 1.0);
    Pose& followed = mTrail->followed;
    // A copy, because followed is a reference and changes on the next line, while the turn below
    // needs the old pose.
    const Pose before = followed;
    followed.origin += (now.pose.origin - before.origin) * closed;
    // A blend of two rotations is no longer a rotation. The lines below make x of length 1, take
    // the part along x out of y, and derive z from both.
    const glm::mat3 axes = before.axes + (now.pose.axes - before.axes) * closed;
    const glm::vec3 x = directionOr(axes[0], now.pose.axes[0]);
    const glm::vec3 y = directionOr(axes[1] - x * glm::dot(axes[1], x), now.pose.axes[1]);
    const glm::vec3 z = glm::cross(x, y);
    // The cross product gives one handedness. Flipping z where needed keeps a mirrored emitter
    // mirrored.
    followed.axes = {x, y, glm::dot(z, now.pose.axes[2]) < 0.0F ? -z : z};

    // The axes are at right angles and of length 1, so the transpose is the inverse. This is the
    // rotation from the old followed pose to the new one.
    const glm::mat3 turn = followed.axes * glm::transpose(before.axes);
    const auto share = static_cast<float>(now.values.inheritTransform);
    for (Particle& particle : mParticles) {
        const glm::vec3 carried = followed.origin + turn * (particle.position - before.origin);
        // A share of 0.5 puts the particle halfway between where it was and where a rigid link to
        // the emitter would take it.
        particle.position += (carried - particle.position) * share;
        particle.velocity += (turn * particle.velocity - particle.velocity) * share;
    }
}

void Simulation::emit(const Surroundings& now, const Motion& motion, double seconds) {
    const ParticleValues& values = now.values;
    // The progress at the end of this step, so that a burst fires in the step that reaches it.
    const double progress = (mTime + seconds) / durationOf(values);
    if (values.emitterDuration != EmitterDuration::Burst) {
        launch(now, motion, takeFromStream(now, seconds), seconds);
        mEmitting = values.emitterDuration == EmitterDuration::Infinite || progress < 1.0;
        return;
    }
    const std::span<const Curve::Keyframe> bursts = values.rate.keyframes();
    // One long step can fire several bursts. The count lasts between steps, so none fires twice,
    // and stopping at the first later time relies on keyframes sorted by time.
    for (; mBurstsFired < bursts.size() && bursts[mBurstsFired].time <= progress; ++mBurstsFired) {
        const Curve::Keyframe& burst = bursts[mBurstsFired];
        const double count = Math::round(burst.value + burst.variance * drawLuck(now.random));
        launch(now, motion, {count, burst.time}, seconds);
    }
    // Bursts do not repeat. The emitter is done after the last one, and the living particles run
    // on.
    mEmitting = mBurstsFired < bursts.size();
}

Simulation::Volley Simulation::takeFromStream(const Surroundings& now, double seconds) {
    const ParticleValues& values = now.values;
    const double duration = durationOf(values);
    if (values.emitterDuration == EmitterDuration::Limited) {
        // The last step of a limited stream counts just the time that is left. With a duration of
        // 1, a step of 0.1 that starts at 0.95 emits for 0.05 seconds.
        seconds = Math::pin(duration - mTime, 0.0, seconds);
    }
    // The middle of the step stands for all of it, and the remainder starts the curves again. With
    // a duration of 2, the time 5 gives 2.5 and so a progress of 0.5.
    const double progress = Math::mod((mTime + seconds * 0.5) / duration, 1.0);
    const double rate = std::max(0.0, values.rate.at(progress, drawLuck(now.random)));
    if (values.maxPerMeter >= 0.0) {
        const double travelled = glm::distance(mTrail->last, now.pose.origin) / now.pose.scale;
        // The smaller of the two amounts counts. At 4 a metre, 50 units of travel allow 2
        // particles, however high the rate is.
        mOwed += std::min(rate * seconds, values.maxPerMeter * travelled / kUnitsPerMeter);
    } else {
        mOwed = std::max(mOwed + rate * seconds, rate >= kEveryFrameRate ? 1.0 : 0.0);
    }
    const double count = std::floor(mOwed);
    // The fraction is carried over. A rate of 10 in steps of 1/60 second owes a sixth each time,
    // and so gives a particle about every sixth step.
    mOwed -= count;
    return {count, progress};
}

void Simulation::launch(const Surroundings& now, const Motion& motion, Volley volley,
                        double seconds) {
    const ParticleValues& values = now.values;
    const auto room = static_cast<double>(mParticles.capacity() - mParticles.size());
    // Particles beyond the room are dropped and not owed later. A negative count from a burst's
    // variance becomes 0.
    const int count = static_cast<int>(Math::pin(volley.count, 0.0, room));
    const glm::vec3 inherited = toFloats(values.inheritVelocity) *
                                (now.pose.origin - mTrail->last) / static_cast<float>(seconds);
    // One random start is shared by the volley, and each particle adds its even share to it. Four
    // particles add 0.25, 0.5, 0.75 and 1.
    const double firstTurn = now.random.next();
    for (int i = 0; i < count; ++i) {
        const double place = (i + 1.0) / count;
        // The share of the step at which the particle is born. Two smooth births fall at 0.5 and
        // 1; without smoothing, both fall at 1.
        const auto born = static_cast<float>(values.smoothEmission ? place : 1.0);
        const Launch start = drawLaunch(values, volley.progress, firstTurn + place, now.random);
        const double speed = values.initialSpeed.at(volley.progress, drawLuck(now.random));
        const double lifetime = values.lifetime.at(volley.progress, drawLuck(now.random));
        const double degrees =
            Math::randomFloat(now.random, values.initialRotation.x, values.initialRotation.y);
        // Turns and scales without adding the origin, so it serves offsets and velocities alike.
        const auto toWorld = [&](Vec3 own) {
            return now.pose.axes * toFloats(own) * now.pose.scale;
        };

        Particle& particle = mParticles.emplace_back(Particle{
            .position = placeOnTrail(now, born) + toWorld(start.place),
            .velocity = toWorld(start.direction * speed) + inherited,
            .ageRate = static_cast<float>(1.0 / std::max(lifetime, kShortestTime)),
            .rotation = static_cast<float>(degrees) * kTurnsPerDegree,
            .luck = static_cast<std::uint8_t>(now.random.nextBits()),
        });
        // A particle born early lives through the rest of the step. At a share of 1 the time is 0,
        // but the call still sets flight.
        motion.advance({&particle, 1}, (1.0F - born) * static_cast<float>(seconds));
    }
}

/// The emitter's place at a share of this step, on a Kochanek-Bartels spline through its last
/// places. Where it goes next is unknown, so it is taken to carry straight on.
glm::vec3 Simulation::placeOnTrail(const Surroundings& now, float share) const {
    const auto [tension, continuity, bias, weight] = now.values.smoothTensionContinuityBias;
    const glm::vec3 before = mTrail->last - mTrail->beforeLast;
    const glm::vec3 chord = now.pose.origin - mTrail->last;
    const auto factor = [slack = (1.0 - tension) * 0.5](double lean, double join) {
        return static_cast<float>(slack * (1.0 + lean) * (1.0 + join));
    };
    const glm::vec3 leaving =
        before * factor(bias, continuity) + chord * factor(-bias, -continuity);
    const glm::vec3 arriving = chord * (factor(bias, -continuity) + factor(-bias, continuity));
    const float rest = 1.0F - share;
    // The bend is 0 at both ends, so the path meets the emitter's true places whatever the weight.
    // Halfway it is an eighth of the difference between leaving and arriving.
    const glm::vec3 bend = ((leaving - chord) * rest - (arriving - chord) * share) * (share * rest);
    return mTrail->last + chord * share + bend * static_cast<float>(weight);
}

}  // namespace lumenfold::native
