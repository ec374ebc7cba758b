#pragma once

#include "game/Constants.h"
#include "game/scene/effects/ParticleSystem.h"
#include "game/scene/effects/ParticleSystemManager.h"
#include "library/effects/Particles.h"
#include "native/particles/CVEffects.h"
#include "tools/editor/Editor.h"

namespace lumenfold::tools {

/// The particle preview. It hands a source document to the host for editing, and plays the
/// description that is built from it: anew whenever the host reports that the built file has
/// changed. While that cannot be loaded the window is empty.
class ParticleEdit final : public Editor {
public:
    explicit ParticleEdit(Dependencies uses);
    ~ParticleEdit() override;

    Result<> start() override;

private:
    Result<> init(const host::Viewport& viewport);
    /// Spells every constant curve as two keyframes, the only form that a host knows.
    void filterData(const Value& document) const;
    void onFileChanged(std::string_view sPath);
    void restartEffect();

    const std::string mParticlePath;
    host::Camera rCamera;
    host::Layer rLayer{"ParticleEdit"};

    Constants mConstants;
    native::CVEffects mRuntime;
    CVCommon::Particles mParticles;
    ParticleSystemManager mManager;
    ParticleSystem mParticleSystem;
    EffectHandle rPfx;
};

}  // namespace lumenfold::tools
