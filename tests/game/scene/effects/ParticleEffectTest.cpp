/*
 * Follows a single particle effect through creation, init, start, stop and unload, using one
 * shipped burst. The tests check when an effect emits, how it is attached to a layer or to an
 * entity, and which calls are accepted after its end. Effects are reached through handles that may
 * outlive both the effect and the game that made it, so late calls get special attention.
 */
#include "game/scene/effects/ParticleEffect.h"

#include <gmock/gmock.h>

#include "support/effects/TestEffects.h"

namespace lumenfold {
namespace {

using testing::ElementsAre;

constexpr std::string_view kBurst = "Effects/Particles/Bursts/HealthTracers";

struct ParticleEffectTest : testing::Test, test::TestEffects {
    // Returns an effect that is initialised but not yet started, so that each test decides when it
    // begins to emit.
    EffectHandle make(EffectEntity* entity = nullptr) {
        EffectHandle effect = particleSystem.create(entity, kBurst);
        effect->init();
        return effect;
    }
};

// The least an effect needs from an owner: a body to follow and a layer to be shown in. The layer
// is held by reference and must outlive the entity.
struct Entity final : EffectEntity {
    explicit Entity(host::Layer& layer) : layer(layer) {}

    const host::Prop& rProp() const override { return body; }
    void addProp(host::Prop& prop) override { layer.insertProp(prop); }
    void removeProp(host::Prop& prop) override { layer.removeProp(prop); }
    host::Layer* sceneLayer() const override { return &layer; }

    host::Layer& layer;
    host::Prop body;
};

TEST_F(ParticleEffectTest, StartsAgainOnlyAfterAStop) {
    const EffectHandle effect = make();
    effect->start();
    play();
    const int volley = effect->getProp()->particleCount();
    effect->start();
    play();
    // The second start had no stop before it and must add no particles.
    EXPECT_EQ(effect->getProp()->particleCount(), volley);
    effect->stop();
    effect->start();
    play();
    // The first volley is still alive, so a restart doubles the count.
    EXPECT_EQ(effect->getProp()->particleCount(), 2 * volley);
}

TEST_F(ParticleEffectTest, AHandleIsHarmlessOnceItsEffectAndEvenItsGameAreGone) {
    const EffectHandle other = make();
    const EffectHandle effect = make();
    effect->start();
    effect->unload();
    effect->setVisible(true);
    EXPECT_THAT(complaints(), ElementsAre("TT_Error: Can't set effect visibility when it hasn't "
                                          "started or is stopped!"));

    // The temporary TestEffects is destroyed at the end of this statement, so the handle is left
    // over from a game that no longer exists.
    const EffectHandle orphan = TestEffects().effects.CreateInfiniteDurationEffect(kBurst);
    for (const EffectHandle& gone : {effect, orphan}) {
        gone->unload();
        gone->init();
        gone->start();
        gone->stop();
        gone->die();
        gone->setTint(kBlack);
        gone->setTargetProp(other->getProp());
        gone->setRootProp(other->getProp());
        gone->setOffsetLocation({});
        gone->setSortOffset(1.0);
        gone->addToSceneLayer(layer);
        gone->removeFromSceneLayer();
        EXPECT_TRUE(gone->isDone() && gone->getProp() == nullptr);
    }
    // Only other still holds the description. The unloaded effect gave up its share once, and the
    // repeated unload in the loop must not take another.
    EXPECT_EQ(particles.find(std::string(kBurst) + ".particles")->refCount, 1);
}

TEST_F(ParticleEffectTest, FollowsItsEntityAndLeavesItWhenFinished) {
    Entity entity(layer);
    entity.body.setLocation(30.0, 40.0);
    const EffectHandle effect = make(&entity);
    // An offset with a single element moves x alone: 30 + 5 = 35, while y stays at 40.
    effect->setOffsetLocation(std::array{5.0});
    EXPECT_EQ(effect->getProp()->worldPosition(), Vec3(35, 40, 0));
    // An effect that belongs to an entity is shown through that entity, so putting it in a layer
    // directly is refused.
    EXPECT_THROW(effect->addToSceneLayer(layer), std::logic_error);
    effect->start();
    effect->addToEntity();
    EXPECT_EQ(layer.propCount(), 1);
    play(30);
    // Thirty passes outlast the burst, and its prop has to leave the layer without any call from
    // here.
    EXPECT_EQ(layer.propCount(), 0);
}

TEST_F(ParticleEffectTest, ATinySortOffsetCountsAsNone) {
    const EffectHandle effect = make();
    effect->setSortOffset(-0.0002);
    // The size counts and not the sign: 0.0002 below zero is kept, while 0.0001 above it is
    // treated as no offset at all.
    EXPECT_EQ(effect->getProp()->priorityOffset, -0.0002);
    effect->setSortOffset(0.0001);
    EXPECT_EQ(effect->getProp()->priorityOffset, std::nullopt);
}

TEST_F(ParticleEffectTest, WithoutADescriptionItIsNeverRegistered) {
    // Calling init on an effect that has no description must be harmless. It is reported, and the
    // manager never lists it.
    particleSystem.create(nullptr, "")->init();
    EXPECT_TRUE(logged("No particle file specified!"));
    particleSystem.create(nullptr, "Missing")->init();
    EXPECT_EQ(complaints().back(), "TT_Error: Unable to load particle system data: Missing");
    EXPECT_TRUE(manager.activeEffects().empty());
}

}  // namespace
}  // namespace lumenfold
