#pragma once

#include <string>

#include "game/scene/effects/ParticleSystem.h"
#include "game/scene/effects/ParticleSystemManager.h"
#include "game/scene/effects/ZelEffects.h"
#include "library/effects/Particles.h"
#include "native/particles/CVEffects.h"
#include "support/library/TestLibrary.h"

namespace lumenfold::test {

/// All that particle effects need, without the rest of the scene: one layer, which is the current
/// one, seen as the game sees it in a window of 1280 by 720.
struct TestEffects : TestLibrary {
    static constexpr double kStep = 1.0 / 30.0;

    /// By default the shipped content is played; an empty `root` is a new folder for `write`.
    explicit TestEffects(const std::string& root = distFolder());

    /// Steps the effects, draws them and reaps them.
    void play(int frames = 1);

    CVCommon::Particles particles{
        {core.log, library.file, library.dataCache, graphics, library.debugger}};
    Constants constants;
    host::Layer layer;
    native::CVEffects runtime{core.log};
    ParticleSystemManager manager{{core.log, clock, core.profiler, constants, runtime}};
    ParticleSystem particleSystem{{core.log, particles, runtime, manager}};
    ZelEffects effects{constants, particleSystem};
};

}  // namespace lumenfold::test
