/*
 * Starts the effects of a burst at one position, skipping empty paths. Layer and transform are set
 * on the shared effects object first, since the effects are created under them.
 */
#include "game/play/Bursts.h"

#include "game/scene/effects/ZelEffects.h"

namespace lumenfold {

void SpawnBurst(ZelEffects& effects, const Burst& burst, Vec3 position, std::optional<Color> tint) {
    if (burst.onAccumLayer) {
        effects.SetEffectLayerToParticleAccumLayer();
    } else {
        effects.SetEffectLayerToGameLayer();
    }
    effects.SetEffectTransform(position);
    for (const std::string_view path : burst.paths) {
        if (!path.empty()) {
            effects.CreateEffect(path, nullptr, tint, {}, burst.priority);
        }
    }
}

}  // namespace lumenfold
