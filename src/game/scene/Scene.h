#pragma once

#include "game/scene/AudioBars.h"
#include "game/scene/AudioRing.h"
#include "game/scene/ChargeField.h"
#include "game/scene/ColorManager.h"
#include "game/scene/GlowRing.h"
#include "game/scene/Grid.h"
#include "game/scene/HUDGlow.h"
#include "game/scene/Renderer.h"
#include "game/scene/TextManager.h"
#include "game/scene/Wind.h"
#include "game/scene/ZelFont.h"
#include "game/scene/ZelShapes.h"
#include "game/scene/effects/ParticleSystem.h"
#include "game/scene/effects/ParticleSystemManager.h"
#include "game/scene/effects/ZelEffects.h"
#include "native/particles/CVEffects.h"

namespace lumenfold {

namespace host {
struct Core;
}

/// Owns the modules of the scene and ties them together. It initialises none of them: start-up
/// does, in its own order. Other modules take the members that they need, not the whole.
struct Scene {
    /// All of it must outlive the scene.
    struct Dependencies {
        host::Core& core;
        host::Device& device;
        CVCommon::Graphics& graphics;
        CVCommon::Particles& particles;
        Constants& constants;
        ColorManager::ClockRateSetter setAdvanceGameScalar;
    };

    explicit Scene(const Dependencies& uses);

    /// The frame loop steps it, after the tasks and before the frame is drawn.
    native::CVEffects effectsRuntime;
    ParticleSystemManager particleSystemManager;
    ParticleSystem particleSystem;
    Renderer renderer;
    ZelEffects effects;
    ZelShapes shapes;
    ZelFont font;
    TextManager textManager;
    ColorManager colorManager;
    Grid grid;
    ChargeField chargeField;
    Wind wind;
    AudioRing audioRing;
    AudioBars audioBars;
    GlowRing glowRing;
    HUDGlow hudGlow;
};

}  // namespace lumenfold
