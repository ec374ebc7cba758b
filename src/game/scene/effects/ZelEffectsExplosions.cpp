/*
 * Describes explosions as tables of steps and plays them through one loop. The `Spawn` methods
 * pick a table, `SpawnExplosion` supplies a default callback where none is given, and `RunRecipe`
 * turns each step into a low-priority effect by way of the shared transform and layer. When a
 * seeking effect finishes, the default callback makes a flare at its target. Both the recipes and
 * the flare overwrite the stored transform and layer, so callers must set these again before
 * making effects of their own.
 */
#include <array>

#include "game/scene/effects/ZelEffects.h"

namespace lumenfold {
namespace {

using enum EffectLayer;

/// Lays the emitter's axis into the play field.
constexpr Vec3 kSideways{0.0, -90.0, 0.0};

// The order of the steps is the order of creation. The manager trims the oldest effects of a
// priority first, so the seeking stars at the end outlast the other steps when the low budget runs
// out. Without an accumulation layer, and above low quality, `rStarEffect` stays null while the
// other steps still play.
constexpr std::array kPurpleStars{
    ExplosionStep{.path = "Effects/Particles/Explosions/PurpleStars/StarsA.particles",
                  .layer = Accumulation,
                  .role = &Explosion::rStarEffect},
    ExplosionStep{.path = "Effects/Particles/Explosions/PurpleStars/RingRippleB.particles",
                  .layer = Game,
                  .role = &Explosion::rRippleEffect},
    ExplosionStep{.path = "Effects/Particles/Explosions/BubbleChamber/SimpleTracers.particles",
                  .layer = Game,
                  .role = &Explosion::rTracerEffect},
    ExplosionStep{.path = "Effects/Particles/Explosions/PurpleStars/SeekingStars.particles",
                  .layer = Game,
                  .color = Constants::GoodEffectColor,
                  .seeks = true,
                  .role = &Explosion::rSeekingEffect},
};

// No step has a role, so the returned `Explosion` holds no handles; the manager alone keeps these
// effects alive.
constexpr std::array kAccumTracers{
    ExplosionStep{.path = "Effects/Particles/Explosions/AccumTracers/RingRippleC.particles",
                  .layer = Game},
    ExplosionStep{.path = "Effects/Particles/Explosions/AccumTracers/SeekingStars.particles",
                  .layer = Accumulation,
                  .seeks = true},
};

// Every step asks for the accumulation layer, so above low quality nothing at all appears while
// that layer is missing.
constexpr std::array kBubbleChamber{
    ExplosionStep{.path = "Effects/Particles/Explosions/BubbleChamber/RingRippleC.particles",
                  .layer = Accumulation,
                  .color = Constants::GoodEffectColor,
                  .role = &Explosion::rRippleEffect},
    ExplosionStep{.path = "Effects/Particles/Explosions/BubbleChamber/SimpleTracers.particles",
                  .layer = Accumulation,
                  .color = Constants::GoodEffectColor,
                  .role = &Explosion::rTracerEffect},
    ExplosionStep{.path = "Effects/Particles/Explosions/BubbleChamber/SeekingStars.particles",
                  .layer = Accumulation,
                  .rotation = kSideways,
                  .color = Constants::GoodEffectColor,
                  .seeks = true,
                  .role = &Explosion::rSeekingEffect},
};

// Matches `kBubbleChamber` step for step in layer, color, rotation and role; only the descriptions
// differ.
constexpr std::array kBubbleChamberAlphaBlend{
    ExplosionStep{
        .path = "Effects/Particles/Explosions/BubbleChamber/RingRippleCAlphaBlend.particles",
        .layer = Accumulation,
        .color = Constants::GoodEffectColor,
        .role = &Explosion::rRippleEffect},
    ExplosionStep{
        .path = "Effects/Particles/Explosions/BubbleChamber/SimpleTracersAlphaBlend.particles",
        .layer = Accumulation,
        .color = Constants::GoodEffectColor,
        .role = &Explosion::rTracerEffect},
    ExplosionStep{
        .path = "Effects/Particles/Explosions/BubbleChamber/SeekingStarsAlphaBlend.particles",
        .layer = Accumulation,
        .rotation = kSideways,
        .color = Constants::GoodEffectColor,
        .seeks = true,
        .role = &Explosion::rSeekingEffect},
};

// Uses the same three descriptions as `kBubbleChamber`, but sets no colors or roles and puts the
// ripple in the game layer.
constexpr std::array kBubbleChamberBuild{
    ExplosionStep{.path = "Effects/Particles/Explosions/BubbleChamber/RingRippleC.particles",
                  .layer = Game},
    ExplosionStep{.path = "Effects/Particles/Explosions/BubbleChamber/SimpleTracers.particles",
                  .layer = Accumulation},
    ExplosionStep{.path = "Effects/Particles/Explosions/BubbleChamber/SeekingStars.particles",
                  .layer = Accumulation,
                  .rotation = kSideways,
                  .seeks = true},
};

}  // namespace

Explosion ZelEffects::SpawnPurpleStars(Vec3 position, const host::Prop* target,
                                       EffectCallback callback) {
    return SpawnExplosion(kPurpleStars, position, target, std::move(callback));
}

Explosion ZelEffects::SpawnBubbleChamber(Vec3 position, const host::Prop* target,
                                         EffectCallback callback) {
    return SpawnExplosion(kBubbleChamber, position, target, std::move(callback));
}

Explosion ZelEffects::SpawnBubbleChamberAlphaBlend(Vec3 position, const host::Prop* target,
                                                   EffectCallback callback) {
    return SpawnExplosion(kBubbleChamberAlphaBlend, position, target, std::move(callback));
}

Explosion ZelEffects::SpawnAccumTracers(Vec3 position, const host::Prop* target) {
    // Goes straight to `RunRecipe`, because `SpawnExplosion` would replace the empty callback with
    // the one that makes a flare.
    return RunRecipe(kAccumTracers, position, target, {});
}

Explosion ZelEffects::SpawnBubbleChamberBuild(Vec3 position, const host::Prop* target) {
    return SpawnExplosion(kBubbleChamberBuild, position, target);
}

Explosion ZelEffects::SpawnExplosion(std::span<const ExplosionStep> recipe, Vec3 position,
                                     const host::Prop* target, EffectCallback callback) {
    if (!callback) {
        // The callback keeps `this` and runs later, from the manager's `update`, so this object
        // must still exist when the seeking effect finishes. The flare it makes is appended to the
        // manager's list during that pass and is first looked at in the next one.
        callback = [this](const ParticleEffect& finished) {
            BubbleChamberTargetCallback(finished);
        };
    }
    return RunRecipe(recipe, position, target, callback);
}

Explosion ZelEffects::RunRecipe(std::span<const ExplosionStep> recipe, Vec3 position,
                                const host::Prop* target, const EffectCallback& callback) {
    Explosion explosion;
    for (const ExplosionStep& step : recipe) {
        // Skipped before the transform and layer are touched. Without a target, `kPurpleStars`
        // makes at most three effects and `rSeekingEffect` keeps its initial value.
        if (step.seeks && target == nullptr) {
            continue;
        }
        // The scale is left out and so returns to 1 for every step, whatever the caller had set.
        SetEffectTransform(position, step.rotation);
        AskForLayer(step.layer);
        // Only a seeking step gets the target and the callback. The callback is copied, not moved,
        // since a recipe may hold several seeking steps.
        EffectHandle effect = CreateEffect(step.path, step.seeks ? target : nullptr, step.color,
                                           step.seeks ? callback : nullptr, ParticlePriorityLow);
        if (step.role != nullptr) {
            // `role` points to the member of `Explosion` that receives the handle, which may be
            // null. If two steps share a role, the later one replaces the earlier.
            explosion.*step.role = std::move(effect);
        }
    }
    return explosion;
}

ArrivalFlare ZelEffects::BubbleChamberTargetCallback(const ParticleEffect& finished,
                                                     const ArrivalFlareStyle& style) {
    // Also covers a target that was destroyed while the particles were in flight.
    if (finished.targetProp() == nullptr) {
        return {};
    }
    // Reads the place on arrival, so a target that moved since the explosion gets the flare where
    // it is now. Rotation returns to zero and scale to 1.
    SetEffectTransform(finished.targetProp()->location());
    AskForLayer(style.layer);
    // The flare has no target and no callback of its own, so the chain ends here.
    return {CreateEffect(style.path, nullptr, style.color, {}, style.priority)};
}

}  // namespace lumenfold
