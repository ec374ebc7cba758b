/*
 * Starts the explosion that a style describes. `Spawn` hands the style's recipe a callback for the
 * stars' arrival, then tints the result. The free functions only forward to `ZelEffects`, which
 * lets a plain function pointer name any of them as a recipe.
 */
#include "game/looks/frame/GoodHitStyle.h"

#include "game/scene/effects/ZelEffects.h"

namespace lumenfold {

Explosion GoodHitStyle::Spawn(ZelEffects& effects, Vec3 position, const host::Prop* target) const {
    // `recipe` must be set by now. The callback keeps `this` and a reference to `effects` and uses
    // both after this method has returned.
    Explosion explosion =
        recipe(effects, position, target, [this, &effects](const ParticleEffect& finished) {
            effects.BubbleChamberTargetCallback(finished, targetBurst);
        });
    if (goodEffectColor) {
        explosion.setTint(*goodEffectColor);
    }
    return explosion;
}

Explosion SpawnBubbleChamber(ZelEffects& effects, Vec3 position, const host::Prop* target,
                             EffectCallback onArrival) {
    return effects.SpawnBubbleChamber(position, target, std::move(onArrival));
}

Explosion SpawnBubbleChamberAlphaBlend(ZelEffects& effects, Vec3 position, const host::Prop* target,
                                       EffectCallback onArrival) {
    return effects.SpawnBubbleChamberAlphaBlend(position, target, std::move(onArrival));
}

Explosion SpawnPurpleStars(ZelEffects& effects, Vec3 position, const host::Prop* target,
                           EffectCallback onArrival) {
    return effects.SpawnPurpleStars(position, target, std::move(onArrival));
}

}  // namespace lumenfold
