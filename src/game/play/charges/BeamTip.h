#pragma once

#include <array>
#include <memory>

#include "base/Color.h"
#include "base/Vec2.h"

namespace lumenfold {

class ParticleEffect;
class ZelEffects;

/// The sparks and the glow at the growing end of one half of the beam.
class BeamTip {
public:
    explicit BeamTip(ZelEffects& effects) : mEffects(effects) {}

    /// Keeps both effects emitting at `position`. One that is missing, or has been taken away, is
    /// made anew in the current effect layer.
    void Show(Vec2 position, Color color);
    /// Ends the emission. `Show` would take the same effects up again.
    void Stop();
    /// Ends the emission and lets the effects go.
    void Release();

private:
    ZelEffects& mEffects;
    std::array<std::shared_ptr<ParticleEffect>, 2> mBeamEffects;
};

}  // namespace lumenfold
