#pragma once

#include <string_view>

#include "game/scene/effects/ParticleEffect.h"

namespace lumenfold {

/// Makes particle effects. The game's own come through `ZelEffects`, which also places them.
class ParticleSystem {
public:
    using Dependencies = ParticleEffect::Dependencies;

    explicit ParticleSystem(const Dependencies& uses) : mUses(uses) {}

    /// A new effect, never null, that has loaded the description at `path` and waits for `init`.
    /// An empty path is logged and gives an effect without data.
    EffectHandle create(EffectEntity* entity, std::string_view path) const;

private:
    Dependencies mUses;
};

}  // namespace lumenfold
