#pragma once

#include <optional>

#include "game/scene/effects/Explosion.h"

namespace lumenfold {

class ZelEffects;

/// How a struck note explodes in a look.
struct GoodHitStyle {
    using Recipe = Explosion (*)(ZelEffects&, Vec3 position, const host::Prop* target,
                                 EffectCallback onArrival);

    Recipe recipe = nullptr;
    /// Tints every effect of the explosion. Without it they keep the colours of the recipe.
    std::optional<Color> goodEffectColor;
    /// What marks the arrival of the seeking stars at the score.
    ArrivalFlareStyle targetBurst;

    /// The style must outlive the explosion.
    Explosion Spawn(ZelEffects& effects, Vec3 position, const host::Prop* target) const;
};

// The recipes of `ZelEffects`.
Explosion SpawnBubbleChamber(ZelEffects& effects, Vec3 position, const host::Prop* target,
                             EffectCallback onArrival);
Explosion SpawnBubbleChamberAlphaBlend(ZelEffects& effects, Vec3 position, const host::Prop* target,
                                       EffectCallback onArrival);
Explosion SpawnPurpleStars(ZelEffects& effects, Vec3 position, const host::Prop* target,
                           EffectCallback onArrival);

/// An explosion and its burst at the score, both in one colour.
constexpr GoodHitStyle TintedGoodHit(GoodHitStyle::Recipe recipe, Color color,
                                     ArrivalFlareStyle targetBurst = {}) {
    targetBurst.color = color;
    return {.recipe = recipe, .goodEffectColor = color, .targetBurst = targetBurst};
}

}  // namespace lumenfold
