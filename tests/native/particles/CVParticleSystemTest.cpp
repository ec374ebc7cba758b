/*
 * Runs a whole particle system through `CVEffects::update` and checks its life, scale, target and
 * sorting. `play` describes and starts the system, `run` advances it by 0.1 s a frame, and the
 * outcome is read from the particle count or the bounds.
 */
#include "native/particles/CVParticleSystem.h"

#include <gtest/gtest.h>

#include "native/particles/CVEffects.h"
#include "native/particles/Describe.h"
#include "support/TestCore.h"

namespace lumenfold::native {
namespace {

struct CVParticleSystemTest : testing::Test {
    void play(const std::string& fields) {
        system.initParticleSystem(describe(fields));
        system.start();
    }

    void run(int frames) {
        for (int i = 0; i < frames; ++i) {
            effects.update(0.1);
        }
    }

    Vec3 place() const { return system.worldBounds().value().max; }

    // Construction follows this order: the effects need the host's log, and the system needs the
    // effects.
    test::TestCore host;
    CVEffects effects{host.core.log};
    CVParticleSystem system{effects};
};

TEST_F(CVParticleSystemTest, IsDeadOnlyWhenEmissionIsOverAndTheLastParticleGone) {
    EXPECT_FALSE(system.isDead());
    play("LIFETIME = {0.45}");
    run(20);
    // The last particle is born no later than this: 0.2 s on it still lives, 0.5 s on it is past
    // its 0.45.
    system.stop();
    run(2);
    EXPECT_FALSE(system.isDead());
    run(3);
    EXPECT_TRUE(system.isDead());

    system.start();
    run(1);
    EXPECT_GT(system.particleCount(), 0);
    system.die();
    EXPECT_TRUE(system.isDead());
}

TEST_F(CVParticleSystemTest, StartingAgainWhileItEmitsChangesNothing) {
    play("RATE = {2}, LIFETIME = {10}");
    for (int i = 0; i < 12; ++i) {
        system.start();
        run(1);
    }
    EXPECT_EQ(system.particleCount(), 3);
}

TEST_F(CVParticleSystemTest, AllScalesMultiply) {
    host::Transform root;
    root.setScale({5, 5, 5});
    system.setParent(&root);
    system.setScale({7, 7, 7});
    system.setSystemScale(2.0);
    system.setScaleFactor(0.5);
    effects.setWorldScale(3.0);
    // The factors common to all types give 2 * 0.5 * 3 = 3; Local brings in the system's 7, and
    // World the parent's 5 as well. This emitter places particles at minus its size, hence the
    // sign.
    for (const auto& [type, expected] :
         {std::pair{"None", 3.0}, {"Local", 21.0}, {"World", 105.0}}) {
        play(std::string("EMITTER_TYPE = 'kEMITTER_Weather', EMITTER_SIZE_Y = {1}, ") +
             "INHERIT_SCALE_TYPE = 'kINHERITSCALE_" + type + "'");
        run(1);
        EXPECT_NEAR(place().y, -expected, 1e-3) << type;
    }
}

TEST_F(CVParticleSystemTest, SeeksTheLastPlaceOfATargetThatIsGone) {
    play("SEEK_GOAL_POSITION = {1}");
    {
        host::Transform target;
        system.setTarget(&target);
        system.setTargetOffset({0, 5, 0});
        target.setLocation(30.0, 40.0);
        run(1);
    }
    // The target is destroyed by now, so the goal must come from its last known place: {30, 40}
    // plus the offset {0, 5}.
    run(3);
    EXPECT_EQ(place(), Vec3(30, 45, 0));
}

TEST_F(CVParticleSystemTest, OffsetsPlaceTheEmitterAndSortTheSystem) {
    play(R"(RATE = {1}, DIRECTION_CONE = {0, 0}, INITIAL_SPEED = {100}, CAMERA_OFFSET = -2,
            BOUNDING_BOX_SORT_SCALE = 0.5)");
    system.setLocation(10.0, 0.0);
    system.setOffset({0, 20, 0}, {0, 60, 0});
    system.priorityOffset = 100.0;
    run(3);
    EXPECT_EQ(system.worldPosition(), Vec3(10, 20, 0));
    EXPECT_NEAR(place().z, 10.0, 1e-3);
    // The sum of the priority offset, the scaled z of the bounds and the camera offset: 100 + 0.5
    // * 10 - 2.
    EXPECT_NEAR(system.priority(), 103.0, 1e-3);
}

}  // namespace
}  // namespace lumenfold::native
