#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "base/Log.h"
#include "game/SceneKinds.h"
#include "game/scene/effects/EffectEntity.h"
#include "host/render/Layer.h"
#include "native/particles/CVParticleSystem.h"

namespace lumenfold {

namespace CVCommon {
class Particles;
}

class ParticleEffect;
class ParticleSystemManager;

/// A hold on an effect; null for one that was not made. The manager unloads an effect when it has
/// finished, whoever holds it. From then on `getProp` is null and every call is harmless.
using EffectHandle = std::shared_ptr<ParticleEffect>;

/// Called once, with the finished effect, which still has its target.
using EffectCallback = std::function<void(ParticleEffect&)>;

/// One particle system built from one description. Made by `ParticleSystem` or `ZelEffects`.
class ParticleEffect : public std::enable_shared_from_this<ParticleEffect> {
public:
    struct Dependencies {
        const Log& log;
        CVCommon::Particles& particles;
        native::CVEffects& effects;
        ParticleSystemManager& manager;
    };

    ParticleEffect(const Dependencies& uses, EffectEntity* entity, std::string resource);

    /// Loads the description. An effect that is dropped without `unload` keeps it loaded for good.
    void preload();
    /// An effect without a priority is never trimmed.
    void setPriority(std::optional<ParticlePriority> priority) { iPriority = priority; }
    /// Makes the native system and registers the effect, unless the description cannot be loaded.
    void init(EffectEntity* entity = nullptr);

    /// A running effect starts again only if it has finished; a stopped one at once.
    void start();
    void stop(bool immediately = false);
    bool isDone() const;
    /// Whether it has no native system or is done.
    bool isUnloaded() const;
    bool isStarted() const { return bStarted; }

    /// Logs an error unless the effect is started and not stopped.
    void setVisible(bool visible);
    /// The native system: null before `init` and after `unload`. Don't keep it across a frame.
    native::CVParticleSystem* getProp() const { return rParticleSystem.get(); }
    /// Sets "g_vColor" of the system's material, if there is a system.
    void setTint(Color color);
    /// Ends the system at once, if there is one. The manager then reaps it as finished.
    void die();

    void setTargetProp(const host::Prop* prop);
    void setTargetOffset(Vec3 offset);
    /// The system inherits the prop's transform and is shrunk by `scaleFactor`, 300 unless given.
    /// Without a prop it is the entity's, at a factor of 1.
    void setRootProp(const host::Prop* prop, std::optional<double> scaleFactor = std::nullopt);
    /// Components that are left out are 0.
    void setOffsetLocation(std::span<const double> location);
    void setOffsetRotation(std::span<const double> degrees);
    void setSortOffset(double offset);

    /// The effect must be in no layer and have no entity.
    void addToSceneLayer(host::Layer& layer);
    void removeFromSceneLayer();
    /// The effect must have an entity and be in no layer.
    void addToEntity();
    void removeFromEntity();

    /// Gives back the native system and the description.
    void unload();

    const std::string& resource() const { return sResource; }
    std::optional<ParticlePriority> priority() const { return iPriority; }
    /// `rTargetProp`: null without a target, and when it has been destroyed.
    const host::Prop* targetProp() const { return rTargetProp.get(); }
    EffectEntity* entity() const { return rEntity.get(); }
    host::Layer* sceneLayer() const { return rSceneLayer.get(); }

    EffectCallback mCompleteCallback;

private:
    void applyOffsets();

    Dependencies mUses;
    Watch<EffectEntity> rEntity;
    std::string sResource;
    std::optional<ParticlePriority> iPriority = ParticlePriorityHigh;
    Watch<const host::Prop> rRootProp;
    Vec3 tRootOffsetLocation;
    Vec3 tRootOffsetRotation;
    Watch<const host::Prop> rTargetProp;
    Vec3 tTargetOffset;
    bool bStarted = false;
    bool bStopped = false;
    std::shared_ptr<const native::CVParticleSystemData> rParticleSystemData;
    std::unique_ptr<native::CVParticleSystem> rParticleSystem;
    Watch<host::Layer> rSceneLayer;
    bool bUnloaded = false;
};

}  // namespace lumenfold
