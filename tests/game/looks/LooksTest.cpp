/*
 * Shows the looks one after another in a single scene and checks what they draw, what they switch
 * off and what they leave behind. A look sets part of the scene and inherits the rest, so the
 * order of the show calls decides the outcome, and several tests pin down just that. hit sets off
 * the explosion that the current look has installed. Its stars seek the target and end in a burst,
 * which awaitTargetBurst waits for.
 */
#include "game/looks/Looks.h"

#include <gmock/gmock.h>

#include "support/looks/TestLooks.h"

namespace lumenfold::test {
namespace {

using enum LookPhase;
using testing::IsEmpty;

constexpr Color kStandardHit = Constants::GoodEffectColor;

struct LooksTest : testing::Test, TestLooks {
    // The target lies far from the place of the hit, so a burst at the target cannot be mistaken
    // for one at the hit.
    LooksTest() { target.setLocation(500.0, -200.0); }

    void hit() { scene.effects.NewGoodExplosionFunction({-60.0, 40.0, 0.0}, &target); }

    const ParticleEffect& newestEffect() const {
        // The newest effect is the last in the list. There must be at least one, so
        // awaitTargetBurst checks for an empty list first.
        return *scene.particleSystemManager.activeEffects().back();
    }

    /// Null if the seeking stars never arrive.
    const ParticleEffect* awaitTargetBurst() {
        for (int pass = 0; pass < 120; ++pass) {
            animate();
            const auto effects = scene.particleSystemManager.activeEffects();
            if (!effects.empty() &&
                newestEffect().resource().find("BlipFlare") != std::string::npos) {
                return &newestEffect();
            }
        }
        return nullptr;
    }

    host::Prop target;
};

TEST_F(LooksTest, EveryPhaseIsDrawnWithoutComplaint) {
    screen.resize({640, 360});
    startGame();
    const auto check = [this](const std::string& key, LookPhase phase) {
        SCOPED_TRACE(key + " phase " + std::to_string(static_cast<int>(phase)));
        show(key, phase);
        // The heartbeat rises to its peak and falls again, because some looks show parts only
        // while it falls. The hit in each round adds the explosion to what is drawn.
        for (const double heartbeat : {0.0, 0.5, 1.0, 0.5, 0.25}) {
            constants.Heartbeat = heartbeat;
            score.Update(heartbeat);
            hit();
            animate(2);
        }
        EXPECT_LE(screen.drawFrame().drawCalls, 50);
        const Picture picture = screen.render();
        // More than a quarter of the picture must still be near the background colour, so that no
        // effect floods the screen.
        EXPECT_GT(picture.count(constants.BGColor, 0.1), 640 * 360 / 4);
        EXPECT_GT(picture.count(constants.Color1, 0.45), 500) << "The ring must show";
        EXPECT_THAT(complaints(), IsEmpty());
    };
    for (const char* key : {"intro", "gameover", "leaderboards"}) {
        check(key, Start);
    }
    for (int style = 1; style <= 10; ++style) {
        for (const LookPhase phase : {Start, Build, Bonus}) {
            check("level" + std::to_string(style), phase);
        }
    }
}

TEST_F(LooksTest, ALookEndsAllThatTheLookBeforeSwitchedOn) {
    for (const char* key : {"level4", "level7"}) {
        show(key, Bonus);
        animate();
        // Both glows must be on at this point, or finding them off after the next look would prove
        // nothing.
        ASSERT_TRUE(scene.glowRing.IsEnabled() && scene.hudGlow.IsBumpEnabled());

        show("leaderboards");
        animate();
        EXPECT_FALSE(scene.wind.IsEnabled() || scene.chargeField.IsEnabled() ||
                     scene.audioRing.IsEnabled());
        EXPECT_FALSE(scene.glowRing.IsEnabled() || scene.hudGlow.IsEnabled());
        EXPECT_FALSE(scene.shapes.Shapes().front().IsUsed());
        EXPECT_EQ(countEffects("RingShockwave") + countEffects("RingShockwaveAlpha"), 0);
        EXPECT_EQ(modules.inputVisuals.FingerEffects().front(), nullptr);
    }
    show("level6");
    show("level1");
    // Level6 gives this colour another value, and level1 has to bring the near-white back.
    EXPECT_EQ(constants.SpecialColor, (Color{0.95, 0.95, 0.95}));
}

TEST_F(LooksTest, WhatNoResetTouchesCarriesOver) {
    show("level6");
    show("level2", Build);
    // The build phase of level2 does not choose a layer for the wind. It therefore blows behind
    // the game after level6 and within it after level4.
    EXPECT_EQ(scene.wind.Prop().layer(), &scene.renderer.mBackgroundLayer);
    show("level4");
    show("level2", Build);
    EXPECT_EQ(scene.wind.Prop().layer(), &scene.renderer.mGameLayer);

    constants.Heartbeat = 1.0;
    show("level5");
    animate();
    show("level7");
    animate();
    EXPECT_DOUBLE_EQ(scene.chargeField.Prop().scale().x, 1.1);
    EXPECT_EQ(scene.chargeField.Deck().activatedDistance(), 500.0);
    const Vec3 place = scene.chargeField.Prop().location();
    show("gameover");
    // The field stays where level7 left it, since the look after it does not put it back.
    EXPECT_EQ(scene.chargeField.Prop().location(), place);

    scene.colorManager.BadEffectColor = kBlue;
    show("intro");
    // The intro takes the colour from the colour manager, while the bonus phase of level3 sets its
    // own red over it.
    EXPECT_EQ(constants.BadEffectColor, kBlue);
    show("level3", Bonus);
    EXPECT_EQ(constants.BadEffectColor, kRed);
}

TEST_F(LooksTest, APhaseWithoutAnExplosionKeepsTheOneBefore) {
    show("intro");
    const std::size_t before = scene.particleSystemManager.activeEffects().size();
    hit();
    // No look with an explosion has been shown yet, so a hit in the intro adds no effect. After
    // the leaderboards the same intro uses theirs.
    EXPECT_EQ(scene.particleSystemManager.activeEffects().size(), before);

    show("leaderboards");
    show("intro");
    hit();
    EXPECT_EQ(newestEffect().getProp()->tint(), kStandardHit);

    show("level9");
    show("level6", Bonus);
    hit();
    // The stars come from level9, whose explosion is still installed because the bonus phase of
    // level6 brings none.
    EXPECT_EQ(countEffects("StarsA"), 1);
}

TEST_F(LooksTest, AHitExplodesInTheLooksColourAndEndsInABurstAtTheScore) {
    struct Case {
        const char* key;
        const char* seekers;
        Color color;
        const char* burst;
        Color burstColor;
        ParticlePriority burstPriority = ParticlePriorityLow;
    };
    constexpr Color kMauve{0.4, 0.2, 0.65};
    constexpr Color kMagenta{0.5, 0.1, 0.5};
    constexpr Color kGrey{0.5, 0.5, 0.5};
    for (const Case& test : {
             // The dot closes the name: "BlipFlare." does not match "BlipFlareAlphaBlend.", nor
             // "SeekingStars." the bold stars. Level7 is the case in which the burst has another
             // colour than the stars.
             Case{"level1", "BubbleChamber/SeekingStars.", kMauve, "BlipFlare.", kMauve,
                  ParticlePriorityHigh},
             Case{"level2", "PurpleStars/SeekingStars.", kMagenta, "BlipFlare.", kMagenta},
             Case{"level6", "SeekingStarsAlphaBlend.", kGrey, "BlipFlareAlphaBlend.", kGrey},
             Case{"level7",
                  "BubbleChamber/SeekingStars.",
                  {0.2, 0.3, 1.0},
                  "BlipFlare.",
                  kStandardHit},
             Case{"level10", "SeekingStarsBold.", kStandardHit, "BlipFlare.", kStandardHit},
         }) {
        SCOPED_TRACE(test.key);
        show(test.key);
        hit();
        EXPECT_THAT(newestEffect().resource(), testing::HasSubstr(test.seekers));
        EXPECT_EQ(newestEffect().getProp()->tint(), test.color);

        const ParticleEffect* burst = awaitTargetBurst();
        // The burst is null if the stars do not arrive within 120 passes, so this must stop the
        // test before the pointer is used.
        ASSERT_NE(burst, nullptr);
        EXPECT_THAT(burst->resource(), testing::HasSubstr(test.burst));
        EXPECT_EQ(burst->getProp()->tint(), test.burstColor);
        EXPECT_EQ(burst->getProp()->location(), target.location());
        EXPECT_EQ(burst->priority(), test.burstPriority);
    }
}

TEST_F(LooksTest, AHitWithoutParticleEffectsIsHarmless) {
    // Set before the look is shown, so that both its installation and the hit run without
    // particles.
    constants.UseParticleEffects = false;
    show("level9", Bonus);
    hit();
    animate();
    EXPECT_EQ(countEffects("StarsA"), 0);
    EXPECT_THAT(complaints(), IsEmpty());
}

TEST_F(LooksTest, TheLooksDrawNothingFromTheGamesGenerator) {
    // A copy of the generator in its present state. If a look drew even one number from the
    // original, the next bits of the two would no longer agree, and the game itself would play out
    // differently because of its decoration.
    Random untouched = core.random;
    for (const char* key : {"level4", "level6", "level8", "level10"}) {
        show(key, Bonus);
        animate(3);
    }
    EXPECT_EQ(core.random.nextBits(), untouched.nextBits());
}

}  // namespace
}  // namespace lumenfold::test
