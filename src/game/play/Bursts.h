#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "base/Color.h"
#include "base/Vec3.h"
#include "game/SceneKinds.h"

namespace lumenfold {

class ZelEffects;

/// Particle effects that start together at one place and end by themselves.
struct Burst {
    /// Those that are not needed are empty.
    std::array<std::string_view, 4> paths;
    ParticlePriority priority = ParticlePriorityHigh;
    /// Otherwise on the game layer.
    bool onAccumLayer = false;
};

/// Leaves the effect layer and the effect transform set to those of the burst.
void SpawnBurst(ZelEffects& effects, const Burst& burst, Vec3 position,
                std::optional<Color> tint = std::nullopt);

namespace Bursts {

/// A charge lights up or hides, a menu item goes, a rival is passed.
inline constexpr Burst kChargeCreation{
    .paths = {"Effects/Particles/Tether/ChargeCreation.particles",
              "Effects/Particles/Tether/ChargeFlash.particles",
              "Effects/Particles/Tether/ChargeEmbers.particles"},
    .priority = ParticlePriorityHigh,
};

/// The two halves of the beam meet.
inline constexpr Burst kBeamComplete{
    .paths = {"Effects/Particles/Tether/CreationComplete.particles",
              "Effects/Particles/Tether/CreationFlash.particles",
              "Effects/Particles/Tether/CreationSparkles.particles",
              "Effects/Particles/Tether/CreationEmbers.particles"},
    .priority = ParticlePriorityHigh,
};

/// The beam strikes a scratch.
inline constexpr Burst kScratchHit{
    .paths = {"Effects/Particles/Bursts/ScratchHit.particles",
              "Effects/Particles/Bursts/ScratchHitRing.particles"},
    .priority = ParticlePriorityLow,
};

/// A perfect pattern does away with a scratch.
inline constexpr Burst kScratchDeath{
    .paths = {"Effects/Particles/Bursts/ScratchDeath.particles",
              "Effects/Particles/Bursts/ScratchDeathHorizontalFlare.particles",
              "Effects/Particles/Bursts/ScratchShards.particles"},
    .priority = ParticlePriorityLow,
};

/// A point note is covered.
inline constexpr Burst kPointHit{
    .paths = {"Effects/Particles/Bursts/HealthRing.particles",
              "Effects/Particles/Bursts/HealthBits.particles",
              "Effects/Particles/Bursts/HealthTracers.particles"},
    .priority = ParticlePriorityLow,
    .onAccumLayer = true,
};

inline constexpr Burst kMultiplierRaise{
    .paths = {"Effects/Particles/Bursts/MultiplierFlare.particles",
              "Effects/Particles/Bursts/MultiplierSparks.particles"},
    .priority = ParticlePriorityHigh,
};

inline constexpr Burst kMultiplierLoss{
    .paths = {"Effects/Particles/Bursts/MultiplierDeath.particles"},
    .priority = ParticlePriorityHigh,
};

}  // namespace Bursts

}  // namespace lumenfold
