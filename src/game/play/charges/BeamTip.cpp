/*
 * Shows a pair of particle effects at the growing end of the beam. They are created when first
 * shown, then moved, tinted and restarted on later calls.
 */
#include "game/play/charges/BeamTip.h"

#include "game/scene/effects/ZelEffects.h"

namespace lumenfold {
namespace {

constexpr std::array<std::string_view, 2> kPaths{"Effects/Particles/Tether/CreationBuild.particles",
                                                 "Effects/Particles/Tether/CreationGlow.particles"};
/// That of the charges.
constexpr double kDepth = 1.0;

native::CVParticleSystem* SystemOf(const EffectHandle& effect) {
    return effect ? effect->getProp() : nullptr;
}

}  // namespace

void BeamTip::Show(Vec2 position, Color color) {
    for (std::size_t i = 0; i < kPaths.size(); ++i) {
        EffectHandle& effect = mBeamEffects[i];
        // Covers both an effect never made and one whose system has gone, so either is replaced
        // here.
        if (SystemOf(effect) == nullptr) {
            effect = mEffects.CreateEffect(kPaths[i], nullptr, color, {}, ParticlePriorityHigh);
        }
        if (native::CVParticleSystem* system = SystemOf(effect)) {
            system->setLocation(position, kDepth);
            system->setTint(color);
            system->start();
        }
    }
}

// Keeps the handles, so that Show can restart the same systems; Release gives them up.
void BeamTip::Stop() {
    for (const EffectHandle& effect : mBeamEffects) {
        if (native::CVParticleSystem* system = SystemOf(effect)) {
            system->stop();
        }
    }
}

void BeamTip::Release() {
    Stop();
    mBeamEffects = {};
}

}  // namespace lumenfold
