/*
 * Creates effects under shared ownership, which their `init` needs to register them, and loads the
 * description ahead of that call.
 */
#include "game/scene/effects/ParticleSystem.h"

namespace lumenfold {

EffectHandle ParticleSystem::create(EffectEntity* entity, std::string_view path) const {
    auto effect = std::make_shared<ParticleEffect>(mUses, entity, std::string(path));
    if (path.empty()) {
        mUses.log.Trace(TT_Info, "No particle file specified!");
    } else {
        effect->preload();
    }
    return effect;
}

}  // namespace lumenfold
