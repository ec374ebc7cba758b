/*
 * Checks effects made by hand, by explosion recipes and for the tutorial against the manager's
 * list of active effects and the props they draw with. The fixture's effects object carries state
 * from one call to the next: the chosen layer, the last transform and the explosion callback. So
 * the order of calls within a test is part of what it checks. Time passes only in play(), which
 * has to run before an ended effect is expected to leave the list.
 */
#include "game/scene/effects/ZelEffects.h"

#include <gmock/gmock.h>

#include "support/effects/TestEffects.h"

namespace lumenfold {
namespace {

constexpr std::string_view kStars = "Effects/Particles/Backgrounds/BlinkingStars.particles";

struct ZelEffectsTest : testing::Test, test::TestEffects {
    // Gives no transform of its own, so the effect takes over the location and rotation that the
    // last recipe left in effects. The test of the transform relies on this.
    EffectHandle make(std::string_view path = kStars) {
        return effects.CreateEffect(path, nullptr, {}, {}, ParticlePriorityLow);
    }

    host::Prop target;
};

TEST_F(ZelEffectsTest, MakesNothingWithoutADescriptionALayerOrTheSwitch) {
    EXPECT_EQ(effects.CreateInfiniteDurationEffect("Missing"), nullptr);
    EXPECT_EQ(effects.NewFingerEffect("Missing", false), nullptr);
    effects.ClearInfiniteDurationEffects();

    // After Init the same make() that yields an effect in the other tests gives null, until a
    // layer for the effects is chosen again.
    effects.Init(layer);
    EXPECT_EQ(make(), nullptr);

    constants.UseParticleEffects = false;
    EXPECT_EQ(effects.NewFingerEffect(kStars, false), nullptr);
    const Explosion none = effects.SpawnPurpleStars({}, &target);
    // The explosion holds no effects here, so tinting has to pass over empty handles.
    none.setTint(kWhite);
    EXPECT_FALSE(none.rStarEffect || none.rSeekingEffect);
    EXPECT_TRUE(manager.activeEffects().empty());
}

TEST_F(ZelEffectsTest, OnlyAboveTheLowQualityAnotherLayerCanBeAskedFor) {
    host::Layer trails;
    effects.SetEffectLayer(&trails);
    EXPECT_EQ(make()->sceneLayer(), &layer);

    constants.VisualQuality = VisualQualityLevelHigh;
    // particleAccumLayer has not been given a layer yet, so the choice leaves effects without one
    // and make() gives null.
    effects.SetEffectLayerToParticleAccumLayer();
    EXPECT_EQ(make(), nullptr);
    effects.particleAccumLayer = &trails;
    // A recipe spreads its parts over two layers: the stars go to the accumulation layer and the
    // ripple stays on the ordinary one. Without a goal no seeking effect is made.
    const Explosion explosion = effects.SpawnPurpleStars({}, nullptr);
    EXPECT_EQ(explosion.rStarEffect->sceneLayer(), &trails);
    EXPECT_EQ(explosion.rRippleEffect->sceneLayer(), &layer);
    EXPECT_EQ(explosion.rSeekingEffect, nullptr);
}

TEST_F(ZelEffectsTest, TheTransformOfARecipeStaysAndEachEffectHasItsOwnTint) {
    const Explosion first = effects.SpawnBubbleChamber({1, 2, 3}, &target);
    const Explosion second = effects.SpawnBubbleChamber({4, 5, 6}, &target);
    second.setTint(kBlack);
    EXPECT_EQ(first.rTracerEffect->getProp()->tint(), Constants::GoodEffectColor);
    EXPECT_EQ(second.rTracerEffect->getProp()->tint(), kBlack);

    const EffectHandle next = make();
    EXPECT_EQ(next->getProp()->location(), Vec3(4, 5, 6));
    EXPECT_EQ(next->getProp()->rotation(), Vec3(0, -90, 0));
}

TEST_F(ZelEffectsTest, TheHookExplodesAndTheFlareAppearsWhereTheTargetIsByThen) {
    effects.NewGoodExplosionFunction({}, &target);
    EXPECT_TRUE(manager.activeEffects().empty());

    // The callback writes to this local by reference and stays set in effects, so nothing may
    // trigger it after the test body ends.
    Explosion explosion;
    effects.SetGoodExplosionCallback([&](Vec3 position, const host::Prop* goal) {
        explosion = effects.SpawnBubbleChamber(position, goal);
    });
    effects.NewGoodExplosionFunction({100, 100, 0}, &target);
    play(5);
    target.setLocation(-80.0, -300.0);
    // The handle outlives the flight, so the arrival shows in the prop becoming null. The limit of
    // 60 passes ends the loop if the target is never reached.
    for (int i = 0; i < 60 && explosion.rSeekingEffect->getProp() != nullptr; ++i) {
        play();
    }
    ASSERT_FALSE(manager.activeEffects().empty());
    const ParticleEffect& flare = *manager.activeEffects().back();
    EXPECT_EQ(flare.resource(), "Effects/Particles/Bursts/BlipFlare.particles");
    EXPECT_EQ(flare.getProp()->location(), target.location());
    EXPECT_EQ(flare.getProp()->tint(), Constants::GoodEffectColor);
}

TEST_F(ZelEffectsTest, InfiniteEffectsEndByIdOrAllTogether) {
    target.setVisible(false);
    const EffectHandle loose = effects.CreateInfiniteDurationEffect(kStars);
    const EffectHandle left = effects.CreateAttachedInfiniteEffect(kStars, target, "left");
    const EffectHandle right = effects.CreateAttachedInfiniteEffect(kStars, target, "right");
    const EffectHandle finger = effects.NewFingerEffect(kStars, false);
    EXPECT_TRUE(target.isVisible());
    EXPECT_EQ(left->getProp()->parent(), &target);

    effects.ClearAttachedEffects("left");
    play();
    // Naming "left" spares the right one, but loose is gone by now as well. The finger effect
    // outlasts even the clearing of the infinite ones below.
    EXPECT_THAT(manager.activeEffects(), testing::ElementsAre(right, finger));
    effects.ClearInfiniteDurationEffects();
    play();
    EXPECT_THAT(manager.activeEffects(), testing::ElementsAre(finger));
}

}  // namespace
}  // namespace lumenfold
