#pragma once

#include <span>
#include <vector>

#include "base/Log.h"
#include "game/Constants.h"
#include "game/scene/effects/ParticleEffect.h"
#include "host/core/Clock.h"
#include "host/core/Profiler.h"

namespace lumenfold {

/// Holds every effect that has a native system, reaps those that have finished and keeps each
/// priority within its budget. It unloads what is left when it goes, so the particle library and
/// the runtime must outlive it.
class ParticleSystemManager {
public:
    /// The radius of the ring that the sizes in descriptions are meant for.
    static constexpr double kAuthoredRingRadius = 226.8;

    struct Dependencies {
        const Log& log;
        const host::Clock& clock;
        host::Profiler& profiler;
        const Constants& constants;
        native::CVEffects& effects;
    };

    explicit ParticleSystemManager(const Dependencies& uses) : mUses(uses) {}
    ParticleSystemManager(const ParticleSystemManager&) = delete;
    ParticleSystemManager& operator=(const ParticleSystemManager&) = delete;
    ~ParticleSystemManager();

    /// Called by the effect's `init`.
    void registerEffect(EffectHandle effect);

    /// Once per drawn frame. Calls the callbacks of finished effects and unloads them; of each
    /// priority the newest stay, one fewer than its budget. Also keeps effects at the ring's scale.
    void update();

    void stopAll();
    /// Logs an error if any native system still exists.
    void checkForLeaks() const;

    /// Has the renderer mark every emitter, and logs the number of effects every two seconds.
    void enableDebugDraw(bool enabled) { debugDrawEnabled = enabled; }
    void toggleDebugDraw() { enableDebugDraw(!debugDrawEnabled); }
    bool isDebugDrawEnabled() const { return debugDrawEnabled; }
    /// Has the renderer list the effects on the screen.
    void enableDebugList(bool enabled) { debugListEnabled = enabled; }
    void toggleDebugList() { enableDebugList(!debugListEnabled); }
    bool isDebugListEnabled() const { return debugListEnabled; }
    /// Hides all particles, or shows them again.
    void toggleDisable();

    /// Oldest first.
    std::span<const EffectHandle> activeEffects() const { return tActiveParticleSystems; }

private:
    void followRing() const;
    void unloadAll();
    void printCount();

    Dependencies mUses;
    std::vector<EffectHandle> tActiveParticleSystems;
    double lastTimePrint = 0.0;
    bool debugDrawEnabled = false;
    bool debugListEnabled = false;
    bool bDisabled = false;
};

}  // namespace lumenfold
