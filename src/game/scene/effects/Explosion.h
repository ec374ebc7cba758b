#pragma once

#include <optional>
#include <string_view>

#include "game/Constants.h"
#include "game/scene/effects/ParticleEffect.h"

namespace lumenfold {

/// The effects that a recipe made, by their roles; null where it made none.
struct Explosion {
    EffectHandle rStarEffect;
    EffectHandle rRippleEffect;
    EffectHandle rTracerEffect;
    EffectHandle rSeekingEffect;

    /// Sets "g_vColor" of those that were made.
    void setTint(Color color) const {
        for (const auto* effect : {&rStarEffect, &rTracerEffect, &rRippleEffect, &rSeekingEffect}) {
            if (*effect) {
                (*effect)->setTint(color);
            }
        }
    }
};

/// The layer that an effect asks for. At the low visual quality both are the game layer.
enum class EffectLayer { Game, Accumulation };

/// One effect of an explosion recipe.
struct ExplosionStep {
    std::string_view path;
    EffectLayer layer = EffectLayer::Game;
    Vec3 rotation;
    std::optional<Color> color;
    /// A seeking effect is made only when there is a target, and it gets the callback.
    bool seeks = false;
    /// Where the effect is recorded, if anywhere.
    EffectHandle Explosion::*role = nullptr;
};

/// How the arrival of a seeking effect is marked at its target.
struct ArrivalFlareStyle {
    std::string_view path = "Effects/Particles/Bursts/BlipFlare.particles";
    Color color = Constants::GoodEffectColor;
    ParticlePriority priority = ParticlePriorityLow;
    EffectLayer layer = EffectLayer::Game;
};

struct ArrivalFlare {
    EffectHandle rEffect;
};

}  // namespace lumenfold
