/*
 * Carries one particle effect from a loaded description through its native system to its release.
 * `preload` fetches the description, `init` builds the system and registers the effect with the
 * manager, `start` and `stop` run it, and `unload` takes it all down for good. `bStarted` and
 * `bStopped` decide which calls may reach the native system. `addToSceneLayer` and `addToEntity`
 * throw rather than put the effect in both places.
 */
#include "game/scene/effects/ParticleEffect.h"

#include <cmath>
#include <stdexcept>

#include "base/Math.h"
#include "game/scene/effects/ParticleSystemManager.h"
#include "library/effects/Particles.h"

namespace lumenfold {
namespace {

constexpr double kDefaultRootScaleFactor = 300.0;

/// A sort offset no larger than this counts as none.
constexpr double kNegligibleSortOffset = 0.0001;

Vec3 completed(std::span<const double> components) {
    const auto [x, y, z] = Math::sanitizeVector<3>(components, {0.0, 0.0, 0.0});
    return {x, y, z};
}

}  // namespace

ParticleEffect::ParticleEffect(const Dependencies& uses, EffectEntity* entity, std::string resource)
    : mUses(uses), rEntity(entity), sResource(std::move(resource)) {}

// Repeating it loads nothing twice, so one load is matched by the one release in `unload`. While
// no data is held, the next call tries again.
void ParticleEffect::preload() {
    if (!rParticleSystemData && !bUnloaded && !sResource.empty()) {
        rParticleSystemData = mUses.particles.loadParticleData(sResource);
    }
}

void ParticleEffect::init(EffectEntity* entity) {
    if (bUnloaded) {
        return;
    }
    // The entity from the constructor wins; the argument only fills a gap.
    if (!rEntity) {
        rEntity = entity;
    }
    if (rParticleSystem) {
        return;
    }
    preload();
    if (!rParticleSystemData) {
        mUses.log.Trace(TT_Error, "Unable to load particle system data: " + sResource);
        return;
    }
    rParticleSystem = std::make_unique<native::CVParticleSystem>(mUses.effects);
    rParticleSystem->initParticleSystem(rParticleSystemData);
    if (rEntity) {
        setRootProp(&rEntity->rProp(), 1.0);
    }
    // `shared_from_this` throws unless a shared pointer owns the effect. Registration follows the
    // building of the system because the manager drops effects whose `getProp` is null.
    mUses.manager.registerEffect(shared_from_this());
}

void ParticleEffect::start() {
    if (rParticleSystem && (!bStarted || bStopped || isDone())) {
        rParticleSystem->start();
        bStarted = true;
        bStopped = false;
    }
}

void ParticleEffect::stop(bool immediately) {
    if (bUnloaded) {
        return;
    }
    if (bStarted && !bStopped) {
        rParticleSystem->stop(immediately);
    }
    // Set even if the effect never ran. Once it is set, a further `stop` no longer reaches the
    // system, so `stop(true)` after `stop(false)` changes nothing.
    bStopped = true;
}

bool ParticleEffect::isDone() const {
    // `start` sets `bStarted` only when there is a system, and `unload` sets `bUnloaded`, so the
    // pointer is not null where `isDead` is called.
    return bUnloaded || (bStarted && rParticleSystem->isDead());
}

bool ParticleEffect::isUnloaded() const {
    return !rParticleSystem || isDone();
}

void ParticleEffect::setVisible(bool visible) {
    // `unload` leaves `bStopped` set, so this test also keeps an unloaded effect away from the
    // null system below.
    if (!bStarted || bStopped) {
        mUses.log.Trace(TT_Error,
                        "Can't set effect visibility when it hasn't started or is stopped!");
        return;
    }
    rParticleSystem->setVisible(visible);
}

void ParticleEffect::setTint(Color color) {
    if (rParticleSystem) {
        rParticleSystem->setTint(color);
    }
}

void ParticleEffect::die() {
    if (rParticleSystem) {
        rParticleSystem->die();
    }
}

void ParticleEffect::setTargetProp(const host::Prop* prop) {
    rTargetProp = prop;
    if (rParticleSystem) {
        rParticleSystem->setTarget(prop);
    }
}

void ParticleEffect::setTargetOffset(Vec3 offset) {
    tTargetOffset = offset;
    if (rParticleSystem) {
        rParticleSystem->setTargetOffset(tTargetOffset);
    }
}

void ParticleEffect::setRootProp(const host::Prop* prop, std::optional<double> scaleFactor) {
    if (prop == nullptr && rEntity) {
        prop = &rEntity->rProp();
        scaleFactor = 1.0;
    }
    rRootProp = prop;
    if (!rParticleSystem) {
        return;
    }
    rParticleSystem->setParent(prop);
    // The factor is a divisor: 2 gives a scale of 0.5, and none gives 1/300. With neither a prop
    // nor an entity to fall back on, the native factor is cleared.
    rParticleSystem->setScaleFactor(
        prop != nullptr ? std::optional(1.0 / scaleFactor.value_or(kDefaultRootScaleFactor))
                        : std::nullopt);
}

void ParticleEffect::setOffsetLocation(std::span<const double> location) {
    tRootOffsetLocation = completed(location);
    applyOffsets();
}

void ParticleEffect::setOffsetRotation(std::span<const double> degrees) {
    tRootOffsetRotation = completed(degrees);
    applyOffsets();
}

// The native call takes both offsets together, so the one that did not change is sent again from
// its field.
void ParticleEffect::applyOffsets() {
    if (rParticleSystem) {
        rParticleSystem->setOffset(tRootOffsetLocation, tRootOffsetRotation);
    }
}

void ParticleEffect::setSortOffset(double offset) {
    if (rParticleSystem) {
        // The size counts, not the sign: 0.00005 clears the offset, while -0.5 is kept.
        rParticleSystem->priorityOffset =
            std::abs(offset) <= kNegligibleSortOffset ? std::nullopt : std::optional(offset);
    }
}

void ParticleEffect::addToSceneLayer(host::Layer& layer) {
    if (rSceneLayer || rEntity) {
        throw std::logic_error("the effect " + sResource + " is in a layer or an entity already");
    }
    if (rParticleSystem) {
        rSceneLayer = &layer;
        layer.insertProp(*rParticleSystem);
    }
}

void ParticleEffect::removeFromSceneLayer() {
    if (rSceneLayer) {
        rSceneLayer->removeProp(*rParticleSystem);
        rSceneLayer = nullptr;
    }
}

void ParticleEffect::addToEntity() {
    if (!rParticleSystem) {
        return;
    }
    if (!rEntity || rSceneLayer) {
        throw std::logic_error("the effect " + sResource + " has no entity or is in a layer");
    }
    rEntity->addProp(*rParticleSystem);
}

void ParticleEffect::removeFromEntity() {
    if (bStarted && rEntity) {
        rEntity->removeProp(*rParticleSystem);
    }
}

void ParticleEffect::unload() {
    if (bUnloaded) {
        return;
    }
    // `stop` returns early once `bUnloaded` is set, so the flag comes last. Both removals
    // dereference the system, so they must run before it is destroyed.
    stop(true);
    removeFromEntity();
    removeFromSceneLayer();
    if (rParticleSystemData) {
        mUses.particles.unloadParticleData(sResource);
    }
    rParticleSystemData.reset();
    rEntity = nullptr;
    rParticleSystem.reset();
    bUnloaded = true;
}

}  // namespace lumenfold
