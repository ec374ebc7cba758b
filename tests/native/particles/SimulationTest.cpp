/*
 * Steps a `Simulation` by hand and checks emission, shapes, forces, seeking and inherited motion.
 * `Rig` holds what a step reads: a description, a random source with a fixed seed, and a pose and
 * goal that tests change between steps. A particle has age 0 at the end of the step that emits it,
 * so one second of flight at 30 steps a second takes 31 steps.
 */
#include "native/particles/Simulation.h"

#include <algorithm>
#include <functional>

#include <gtest/gtest.h>

#include "native/particles/Describe.h"

namespace lumenfold::native {
namespace {

constexpr double kStep = 1.0 / 30.0;
// Ends in a comma so that further fields can be appended. A life of 10 s outlasts the runs that
// keep it, so no particle drops out of their counts.
const std::string kBurst = R"(EMITTER_DURATION = "kDURATION_Burst", LIFETIME = {10}, )";
const std::string kOne = kBurst + "RATE = {1}, ";

struct Rig {
    explicit Rig(const std::string& fields) : data(describe(fields)) {
        simulation.start(data->values());
    }

    void run(int steps, double seconds = kStep) {
        for (int i = 0; i < steps; ++i) {
            simulation.step({data->values(), data->tables(), random, pose, goal}, seconds);
        }
    }

    std::size_t count() const { return simulation.particles().size(); }
    const Particle& first() const { return simulation.particles().front(); }

    std::shared_ptr<CVParticleSystemData> data;
    Random random{5};
    Pose pose;
    glm::vec3 goal{};
    Simulation simulation;
};

TEST(Simulation, EachDurationEmitsItsShare) {
    struct Case {
        const char* fields;
        std::size_t afterOneSecond;
        std::size_t afterFour;
        bool emitsOn;
    };
    // Warm-up counts as time already run: 20 * (2 + 1) = 60. A rate curve spans DURATION, so the
    // jump at 0.5 gives nothing in the first second and 30 in the next, twice in four seconds. In
    // a burst each key is a volley of its own: 7 at once and 50 more at the end of the 2 s.
    for (const Case& c : {
             Case{"RATE = {20}", 20, 80, true},
             Case{"RATE = {20}, WARMUP_TIME = 2", 60, 120, true},
             Case{R"(RATE = {20}, DURATION = 2, EMITTER_DURATION = "kDURATION_Limited")", 20, 40,
                  false},
             Case{"RATE = {{0.49, 0, 0, 0}, {0.5, 30, 0, 0}}, DURATION = 2", 0, 60, true},
             Case{R"(RATE = {{0, 7, 0, 0}, {1, 50, 0, 0}}, DURATION = 2,
                     EMITTER_DURATION = "kDURATION_Burst")",
                  7, 57, false},
         }) {
        Rig rig(std::string("LIFETIME = {10}, ") + c.fields);
        rig.run(30);
        EXPECT_NEAR(rig.count(), c.afterOneSecond, 1) << c.fields;
        rig.run(90);
        EXPECT_NEAR(rig.count(), c.afterFour, 1) << c.fields;
        EXPECT_EQ(rig.simulation.isEmitting(), c.emitsOn) << c.fields;
    }
}

TEST(Simulation, AbsurdValuesStayWithinBounds) {
    Rig rig("RATE = {1e7}, LIFETIME = {{0, 0, 0, 1e7}}, DURATION = -1");
    rig.run(3);
    EXPECT_GT(rig.count(), 0U);
    EXPECT_LE(rig.count(), Simulation::kMaxParticles);
}

TEST(Simulation, EachEmitterFillsItsShape) {
    using Check = std::function<bool(glm::vec3 place, glm::vec3 direction)>;
    const auto near = [](float a, float b) { return std::abs(a - b) < 1e-3F; };
    const auto round = [&](glm::vec3 p, glm::vec3 d) {
        return near(std::hypot(p.x, p.y), 1) && near(d.x, p.x) && near(d.y, p.y);
    };
    // The cone of 30 to 60 degrees keeps Point's z between cos 60 = 0.5 and cos 30 = 0.866.
    const std::vector<std::pair<std::string, Check>> cases{
        {"Point",
         [](auto p, auto d) { return p == glm::vec3() && d.z >= 0.499F && d.z <= 0.867F; }},
        {"Box",
         [](auto p, auto d) {
             return std::abs(p.x) <= 1 && std::abs(p.z) <= 1 && glm::dot(p, d) > 0;
         }},
        {"Sphere", [](auto p, auto d) { return glm::length(p) <= 1 && glm::dot(p, d) > 0; }},
        {"Spline", round},
        {"Cylinder", round},
        {"Skydome",
         [&](auto p, auto d) { return near(glm::length(p), 1) && p.z <= 0 && d.z >= 0; }},
        {"Weather", [](auto p, auto d) { return p.y == -1 && d == glm::vec3(0, 1, 0); }},
    };
    for (const auto& [type, isRight] : cases) {
        Rig rig(kBurst + "RATE = {100}, EMITTER_TYPE = 'kEMITTER_" + type + R"(',
            EMITTER_SIZE_X = {10}, EMITTER_SIZE_Y = {20}, EMITTER_SIZE_Z = {30},
            INITIAL_SPEED = {1}, DIRECTION_CONE = {30, 60})");
        rig.run(1);
        ASSERT_EQ(rig.count(), 100U);
        for (const Particle& particle : rig.simulation.particles()) {
            // Dividing by the emitter's sizes brings every shape to unit size, and a speed of 1
            // makes the velocity a direction.
            ASSERT_TRUE(isRight(particle.position / glm::vec3(10, 20, 30), particle.velocity))
                << type;
        }
    }
}

TEST(Simulation, ASplineSpacesAVolleyEvenly) {
    Rig rig(kBurst + R"(RATE = {6}, EMITTER_TYPE = "kEMITTER_Spline",
                        EMITTER_SIZE_X = {10}, EMITTER_SIZE_Y = {10})");
    rig.run(1);
    const auto particles = rig.simulation.particles();
    // Six points on a circle of radius 10 form a hexagon whose sides equal the radius; `% 6`
    // closes it.
    for (std::size_t i = 0; i < particles.size(); ++i) {
        EXPECT_NEAR(glm::distance(particles[i].position, particles[(i + 1) % 6].position), 10,
                    1e-3);
    }
}

TEST(Simulation, ForceAndDragScaleWithTheEffectAndNotWithTheFrameRate) {
    for (const int rate : {30, 60}) {
        Rig rig(kOne + R"(DIRECTION_CONE = {0, 0}, INITIAL_SPEED = {400}, GLOBAL_DRAG_Z = {8},
                          GLOBAL_FORCE_Y = {10})");
        rig.pose.scale = 2.0F;
        rig.run(1 + 2 * rate, 1.0 / rate);
        // Drag 8 brings a speed of 400 to rest after 400 / 8 = 50, and the force moves the
        // particle 10 * 2 * 2 / 2 = 20 in 2 s; the scale of 2 doubles both.
        EXPECT_NEAR(rig.first().position.z, 100.0, 0.01);
        EXPECT_NEAR(rig.first().position.y, 40.0, 1.0);
    }
}

TEST(Simulation, SpinTurnsASpriteButBendsTheFlightOfAStreak) {
    const std::string spinning =
        kOne + "ROTATION_SPEED = {90}, INITIAL_SPEED = {10}, DIRECTION_CONE = {90, 90}, ";
    Rig sprite(spinning + "INITIAL_ROTATION = {90, 90}");
    sprite.run(31);
    // Rotation counts in turns: 90 degrees at birth and 90 in the one second since make 0.5.
    EXPECT_NEAR(sprite.first().rotation, 0.5, 1e-4);

    Rig streak(spinning + "BILLBOARD_ORIENTATION = 'BILLBOARDORIENTATION_Velocity'");
    streak.run(1);
    const glm::vec3 before = streak.first().velocity;
    streak.run(30);
    // Two velocities of length 10 at a right angle have a cross product of 10 * 10 = 100, and its
    // sign tells which way the flight turned.
    EXPECT_NEAR(glm::cross(before, streak.first().velocity).z, 100.0, 0.5);
}

TEST(Simulation, NoiseMovesParticlesOnlyAlongTheAxesThatHaveGain) {
    Rig rig(kOne + "NOISE_MAGNITUDE = {50}, NOISE_GAIN = {0, 1, 0}");
    rig.run(10);
    EXPECT_EQ(rig.first().position.x, 0.0F);
    EXPECT_GT(std::abs(rig.first().position.y), 1.0F);
}

TEST(Simulation, SeekingCoversItsShareOfTheWayAndDiesAtAGoalThatHasMoved) {
    Rig rig(kOne + R"(LIFETIME = {2}, SEEK_GOAL_POSITION = {{0, 0, 2, 0}, {0.5, 1, 2, 0}},
                      GOAL_OFFSET = {20, 0, 0}, GOAL_CURVE_X = {{0, 0, 0, 0}, {1, 80, 0, 0}},
                      GOAL_CURVE_T = {1}, GOAL_KILL_RADIUS = 1)");
    rig.goal = {100, 0, 0};
    rig.run(16);
    // After 0.5 s of a 2 s life the curve is read at 0.25 and gives 0.5. The goal is 100 + 20 + 80
    // = 200, so half of the way is 100.
    EXPECT_NEAR(rig.first().position.x, 100.0, 0.01);
    rig.goal = {-100, 300, 0};
    rig.run(14);
    // The share is now 0.967, so 0.033 / 0.5 of the 316 units left when the goal moved still
    // remain: 21. The next step brings the share to 1, which puts the particle within the kill
    // radius.
    EXPECT_NEAR(glm::distance(rig.first().position, {0, 300, 0}), 21.0, 1.0);
    rig.run(1);
    EXPECT_EQ(rig.count(), 0U);
}

TEST(Simulation, SteeringTurnsTheFlightTowardTheGoal) {
    Rig rig(kOne + "DIRECTION_CONE = {0, 0}, INITIAL_SPEED = {10}, SEEK_GOAL_ORIENTATION = {9}");
    rig.goal = {1000, 0, 0};
    rig.run(30);
    EXPECT_GT(glm::normalize(rig.first().velocity).x, 0.99F);
}

TEST(Simulation, SmoothEmissionFillsThePathAndEndsOnTheEmitter) {
    Rig rig("RATE = {120}, SMOOTH_EMISSION = true, SMOOTH_TENSION_CONTINUITY_BIAS = {0, 0, 0, 0}");
    // The emitter is placed after its start, and must leave no trail from the origin.
    rig.pose.origin = {100, 0, 0};
    rig.run(1);
    EXPECT_EQ(rig.first().position.x, 100.0F);
    rig.pose.origin = {140, 0, 0};
    rig.run(1);
    // A step is owed 120 / 30 = 4 particles, spread over the 40 units moved, with the newest at
    // the emitter.
    const auto newest = rig.simulation.particles().last(4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(newest[i].position.x, 110.0F + 10.0F * static_cast<float>(i));
    }
    // Such a step is owed just 0.12 of a particle, yet the newest must still have age 0 after it.
    for (int i = 0; i < 10; ++i) {
        rig.run(1, 0.001);
        EXPECT_EQ(rig.simulation.particles().back().age, 0.0F);
    }
}

TEST(Simulation, AMovingEmitterPassesOnWhatTheDescriptionAsksFor) {
    const auto afterMove = [](const std::string& fields) {
        Rig rig(fields);
        rig.run(1);
        rig.pose.origin = {200, 0, 0};
        rig.run(1);
        const auto particles = rig.simulation.particles();
        return std::vector(particles.begin(), particles.end());
    };
    EXPECT_EQ(afterMove(kOne)[0].position.x, 0.0F);
    EXPECT_EQ(afterMove(kOne + "INHERIT_TRANSFORM = 0.5, INHERIT_TRANSFORM_RATE = 0")[0].position.x,
              100.0F);
    // The pull is spread over time and not made in one step: 200 * (1 - e^(-1/3)) = 56.7.
    EXPECT_NEAR(afterMove(kOne + "INHERIT_TRANSFORM = 1")[0].position.x, 56.7, 0.1);
    EXPECT_NEAR(afterMove("RATE = {60}, INHERIT_VELOCITY = {0.1, 0, 0}").back().velocity.x, 600,
                0.1);
    // 200 units count as 2 metres, so 5 per metre cut the 100 particles due in the step to 10.
    EXPECT_NEAR(afterMove("RATE = {3000}, MAX_PER_METER = 5").size(), 10, 1);
}

}  // namespace
}  // namespace lumenfold::native
