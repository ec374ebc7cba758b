/*
 * Creates effects from a stored transform and layer and puts them, already started, into a scene
 * layer. `CreateEffect` is the main path: `MakeEffect` builds and registers the effect, then the
 * stored state is applied to it. The infinite effects go through it too and are also kept in a
 * list, so that they can be ended later by id or all together. `Init` must come first, and a layer
 * must be chosen after it, or `CreateEffect` returns null.
 */
#include "game/scene/effects/ZelEffects.h"

#include "game/scene/effects/ParticleSystem.h"

namespace lumenfold {

void ZelEffects::Init(host::Layer& gameLayer) {
    mGoodExplosionFunction = NoEffect;
    particleAccumLayer = nullptr;
    mGameLayer = &gameLayer;
    SetEffectTransform({});
    mPropLayer = nullptr;
    tInfiniteEffects.clear();
}

void ZelEffects::SetGoodExplosionCallback(GoodExplosionFunction function) {
    // An empty function is replaced by `NoEffect`, so `NewGoodExplosionFunction` can call without
    // a check; calling an empty `std::function` would throw.
    mGoodExplosionFunction = function ? std::move(function) : NoEffect;
}

void ZelEffects::NewGoodExplosionFunction(Vec3 position, const host::Prop* target) const {
    mGoodExplosionFunction(position, target);
}

void ZelEffects::SetEffectTransform(Vec3 position, Vec3 rotation, double scale) {
    mPos = position;
    mRot = rotation;
    mScale = scale;
}

void ZelEffects::ClearEffectTransform() {
    // The scale is passed on explicitly because the default argument would reset it to 1.
    SetEffectTransform({}, {}, mScale);
}

void ZelEffects::SetEffectLayer(host::Layer* layer) {
    mPropLayer = mConstants.VisualQuality == VisualQualityLevelLow ? gameLayer() : layer;
}

void ZelEffects::AskForLayer(EffectLayer layer) {
    // Without an accumulation layer this sets a null layer unless the visual quality is low, and
    // `CreateEffect` then makes nothing.
    SetEffectLayer(layer == EffectLayer::Game ? gameLayer() : particleAccumLayer.get());
}

EffectHandle ZelEffects::MakeEffect(std::string_view path,
                                    std::optional<ParticlePriority> priority) const {
    if (!mConstants.UseParticleEffects) {
        return nullptr;
    }
    // No entity is given, because `addToSceneLayer` throws for an effect that has one.
    EffectHandle effect = mParticleSystem.create(nullptr, path);
    effect->setPriority(priority);
    effect->init();
    // `init` returns no result, so a missing native system is the sign that it failed. Such an
    // effect was never registered and goes away with this handle.
    return effect->getProp() != nullptr ? effect : nullptr;
}

EffectHandle ZelEffects::CreateEffect(std::string_view path, const host::Prop* target,
                                      std::optional<Color> color, EffectCallback callback,
                                      std::optional<ParticlePriority> priority) {
    // The layer is checked first, so nothing is loaded or registered that could not be shown.
    EffectHandle effect = mPropLayer ? MakeEffect(path, priority) : nullptr;
    if (!effect) {
        return nullptr;
    }
    effect->mCompleteCallback = std::move(callback);
    native::CVParticleSystem& prop = *effect->getProp();
    prop.setLocation(mPos);
    prop.setRotation(mRot);
    if (target != nullptr) {
        effect->setTargetProp(target);
    }
    prop.setSystemScale(mScale);
    if (color) {
        prop.setTint(*color);
    }
    effect->start();
    effect->addToSceneLayer(*mPropLayer);
    return effect;
}

EffectHandle ZelEffects::CreateInfiniteDurationEffect(std::string_view path,
                                                      const host::Prop* target,
                                                      std::optional<Color> color) {
    EffectHandle effect = CreateEffect(path, target, color, {}, ParticlePriorityHigh);
    if (effect) {
        // High priority still counts against a budget, so the manager may unload the effect
        // earlier. The entry then stays in the list, and `die` on it does nothing.
        tInfiniteEffects.push_back({.effect = effect});
    }
    return effect;
}

EffectHandle ZelEffects::CreateAttachedInfiniteEffect(std::string_view path, host::Prop& parent,
                                                      std::string_view propId,
                                                      const host::Prop* target,
                                                      std::optional<Color> color) {
    // Resets position, rotation and scale, since the effect is about to become a child of
    // `parent`. The reset also holds for effects made afterwards.
    SetEffectTransform({});
    EffectHandle effect = CreateInfiniteDurationEffect(path, target, color);
    if (effect) {
        effect->getProp()->setParent(&parent);
        // `CreateInfiniteDurationEffect` appends an entry exactly when it returns an effect, so
        // the last entry is this one.
        tInfiniteEffects.back().rParentProp = &parent;
        tInfiniteEffects.back().sPropId = propId;
        parent.setVisible(true);
    }
    return effect;
}

void ZelEffects::ClearInfiniteDurationEffects() {
    for (const InfiniteEffect& entry : tInfiniteEffects) {
        // The manager holds its own handle, so the effect outlives the cleared list until an
        // `update` reaps it.
        entry.effect->die();
    }
    tInfiniteEffects.clear();
}

void ZelEffects::ClearAttachedEffects(std::string_view propId) {
    std::erase_if(tInfiniteEffects, [propId](const InfiniteEffect& entry) {
        // The parent is watched, so it reads as null for effects that were never attached and for
        // those whose parent has been destroyed.
        const bool ends = !entry.rParentProp || entry.sPropId == propId;
        if (ends) {
            entry.effect->die();
        }
        return ends;
    });
}

EffectHandle ZelEffects::NewFingerEffect(std::string_view path, bool useAccumLayer,
                                         std::optional<Color> color) {
    host::Layer* layer =
        useAccumLayer && particleAccumLayer ? particleAccumLayer.get() : gameLayer();
    EffectHandle effect = layer != nullptr ? MakeEffect(path, ParticlePriorityHigh) : nullptr;
    if (!effect) {
        return nullptr;
    }
    effect->start();
    effect->addToSceneLayer(*layer);
    if (color) {
        effect->setTint(*color);
    }
    return effect;
}

}  // namespace lumenfold
