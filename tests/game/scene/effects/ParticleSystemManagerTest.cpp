/*
 * Checks how the manager keeps its list of active effects: when finished ones leave, which are
 * dropped to stay within a budget, and what the debug switches do. The fixture writes two small
 * descriptions of its own, one that runs on and one that ends soon, so the results don't hang on
 * shipped files. An effect joins the list on init, and each played frame gives the manager a
 * chance to remove it.
 */
#include "game/scene/effects/ParticleSystemManager.h"

#include <algorithm>

#include <gmock/gmock.h>

#include "support/effects/TestEffects.h"

namespace lumenfold {
namespace {

using testing::ElementsAre;

struct ParticleSystemManagerTest : testing::Test, test::TestEffects {
    ParticleSystemManagerTest() : TestEffects("") {
        writeAsset("Endless.particles", "return {}");
        // A burst whose particles live for 0.09, so the effect is over within a few frames.
        writeAsset("Short.particles",
                   "return {EMITTER_DURATION = 'kDURATION_Burst', LIFETIME = {0.09}}");
    }

    EffectHandle make(std::string_view path, EffectCallback callback = {},
                      std::optional<ParticlePriority> priority = ParticlePriorityLow) {
        return effects.CreateEffect(path, &target, {}, std::move(callback), priority);
    }

    host::Prop target;
};

TEST_F(ParticleSystemManagerTest, AFinishedEffectCallsBackOnceAndWhatItMakesWaitsForTheNextPass) {
    int calls = 0;
    EffectHandle successor;
    const EffectHandle effect = make("Short", [&](ParticleEffect& finished) {
        ++calls;
        EXPECT_EQ(finished.targetProp(), &target);
        successor = make("Endless");
        // The successor has ended before the pass is over, yet it must stay listed until the next
        // one. A pass that also visited effects added during it would remove it at once.
        successor->die();
    });
    play(3);
    EXPECT_EQ(calls, 0);
    play();
    EXPECT_THAT(manager.activeEffects(), ElementsAre(successor));
    play(3);
    // Further passes must not call back again for the same effect.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(layer.propCount(), 0);
    // The description is let go together with the last effect that used it.
    EXPECT_EQ(particles.find("Short.particles"), nullptr);
}

TEST_F(ParticleSystemManagerTest, EachBudgetKeepsItsNewestEffectsAndCallsNoneBack) {
    const EffectHandle unranked = make("Endless", {}, std::nullopt);
    const EffectHandle high = make("Endless", {}, ParticlePriorityHigh);
    std::vector<EffectHandle> low;
    for (int i = 0; i < Constants::MaxParticlesLow + 2; ++i) {
        // Effects dropped for the budget did not finish, so a callback from one of them is a
        // failure.
        low.push_back(make("Endless", [](ParticleEffect&) { ADD_FAILURE(); }));
    }
    play();
    EXPECT_TRUE(low[2]->isUnloaded());
    EXPECT_FALSE(low[3]->isUnloaded() || high->isUnloaded() || unranked->isUnloaded());
    // Of the MaxParticlesLow + 2 low effects the three oldest go, which leaves MaxParticlesLow -
    // 1. The high and the unranked effect bring the total to MaxParticlesLow + 1.
    EXPECT_EQ(std::ssize(manager.activeEffects()), Constants::MaxParticlesLow + 1);
}

TEST_F(ParticleSystemManagerTest, AnEffectThatWasNeverStartedStaysUntilItIsUnloaded) {
    const EffectHandle effect = particleSystem.create(nullptr, "Short");
    effect->init();
    // The second init must not register the effect twice, as the list is expected to hold it once.
    effect->init();
    play(10);
    EXPECT_THAT(manager.activeEffects(), ElementsAre(effect));
    effect->unload();
    play();
    EXPECT_TRUE(manager.activeEffects().empty());
}

TEST_F(ParticleSystemManagerTest, StopAllLeavesNothingToLeak) {
    make("Endless");
    make("Short");
    manager.checkForLeaks();
    manager.stopAll();
    manager.checkForLeaks();
    EXPECT_TRUE(manager.activeEffects().empty());
    // The check before stopAll reports both effects. The one after it adds nothing, so a single
    // complaint remains.
    EXPECT_THAT(complaints(), ElementsAre("TT_Error: 2 particle systems leakd!"));
}

TEST_F(ParticleSystemManagerTest, TheDebugSwitchesCountAndHideEffects) {
    make("Endless");
    manager.toggleDebugDraw();
    play(130);
    // The count is logged only now and then, twice in 130 passes, and not in every frame.
    EXPECT_EQ(std::ranges::count(lines, "Active particles systems: 1"), 2);
    EXPECT_GT(screen.device.frameStats().vertices, 0);
    manager.toggleDisable();
    play();
    EXPECT_EQ(screen.device.frameStats().vertices, 0);
}

}  // namespace
}  // namespace lumenfold
