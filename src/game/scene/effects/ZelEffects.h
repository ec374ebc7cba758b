#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/Constants.h"
#include "game/scene/effects/Explosion.h"
#include "game/scene/effects/ParticleEffect.h"

namespace lumenfold {

class ParticleSystem;

/// Where the game makes its particle effects. It works like a pen: callers set the transform and
/// the layer, which stay until someone sets them again, and then ask for effects.
///
/// Whatever makes an effect gives null when effects are off, no layer is set, or the description
/// cannot be loaded.
class ZelEffects {
public:
    /// Takes the place of a struck note and the prop that its particles fly to.
    using GoodExplosionFunction = std::function<void(Vec3 position, const host::Prop* target)>;

    ZelEffects(const Constants& constants, const ParticleSystem& particleSystem)
        : mConstants(constants), mParticleSystem(particleSystem) {}

    /// Takes the renderer's game layer, once that exists.
    void Init(host::Layer& gameLayer);

    static void NoEffect(Vec3 /*position*/, const host::Prop* /*target*/) {}
    void SetGoodExplosionCallback(GoodExplosionFunction function);
    /// Runs the good-hit explosion that the current look has installed.
    void NewGoodExplosionFunction(Vec3 position, const host::Prop* target) const;

    /// The rotation is in degrees about x, y and z.
    void SetEffectTransform(Vec3 position, Vec3 rotation = {}, double scale = 1.0);
    /// The scale stays as it is.
    void ClearEffectTransform();
    void SetEffectLayerToGameLayer() { mPropLayer = mGameLayer; }
    void SetEffectLayerToParticleAccumLayer() { SetEffectLayer(particleAccumLayer.get()); }
    /// At the low visual quality it is the game layer, whatever is asked for.
    void SetEffectLayer(host::Layer* layer);

    /// A started effect at the current transform in the current layer.
    EffectHandle CreateEffect(std::string_view path, const host::Prop* target,
                              std::optional<Color> color, EffectCallback callback,
                              std::optional<ParticlePriority> priority);

    /// An effect of high priority that runs until `ClearInfiniteDurationEffects` at the latest.
    EffectHandle CreateInfiniteDurationEffect(std::string_view path,
                                              const host::Prop* target = nullptr,
                                              std::optional<Color> color = std::nullopt);
    /// The same as a child of `parent`, which is made visible.
    EffectHandle CreateAttachedInfiniteEffect(std::string_view path, host::Prop& parent,
                                              std::string_view propId,
                                              const host::Prop* target = nullptr,
                                              std::optional<Color> color = std::nullopt);
    void ClearInfiniteDurationEffects();
    /// Ends the infinite effects of that id, and also all that have no parent.
    void ClearAttachedEffects(std::string_view propId);

    // The recipes. Without a callback, the seeking effect ends in `BubbleChamberTargetCallback`.

    Explosion SpawnPurpleStars(Vec3 position, const host::Prop* target,
                               EffectCallback callback = {});
    Explosion SpawnBubbleChamber(Vec3 position, const host::Prop* target,
                                 EffectCallback callback = {});
    Explosion SpawnBubbleChamberAlphaBlend(Vec3 position, const host::Prop* target,
                                           EffectCallback callback = {});
    /// These two record none of their effects, and the first ends in no flare.
    Explosion SpawnAccumTracers(Vec3 position, const host::Prop* target);
    Explosion SpawnBubbleChamberBuild(Vec3 position, const host::Prop* target);
    /// A recipe of the caller's own. Every effect has the low priority.
    Explosion SpawnExplosion(std::span<const ExplosionStep> recipe, Vec3 position,
                             const host::Prop* target, EffectCallback callback = {});

    /// Makes a flare where the target of a finished effect is now; nothing without a target.
    ArrivalFlare BubbleChamberTargetCallback(const ParticleEffect& finished,
                                             const ArrivalFlareStyle& style = {});

    /// A started effect of high priority for the caller to place; neither the current transform
    /// nor the current layer applies. While there is no accumulation layer, it is the game layer.
    EffectHandle NewFingerEffect(std::string_view path, bool useAccumLayer,
                                 std::optional<Color> color = std::nullopt);

    host::Layer* gameLayer() const { return mGameLayer.get(); }

    /// The layer whose frame buffer gathers particle trails, if a look has set one.
    Watch<host::Layer> particleAccumLayer;

private:
    struct InfiniteEffect {
        EffectHandle effect;
        Watch<const host::Prop> rParentProp;
        std::string sPropId;
    };

    EffectHandle MakeEffect(std::string_view path, std::optional<ParticlePriority> priority) const;
    void AskForLayer(EffectLayer layer);
    Explosion RunRecipe(std::span<const ExplosionStep> recipe, Vec3 position,
                        const host::Prop* target, const EffectCallback& callback);

    const Constants& mConstants;
    const ParticleSystem& mParticleSystem;
    GoodExplosionFunction mGoodExplosionFunction = NoEffect;
    Watch<host::Layer> mGameLayer;
    Vec3 mPos;
    Vec3 mRot;
    double mScale = 1.0;
    Watch<host::Layer> mPropLayer;
    std::vector<InfiniteEffect> tInfiniteEffects;
};

}  // namespace lumenfold
