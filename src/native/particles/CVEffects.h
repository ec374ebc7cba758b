#pragma once

#include <cstdint>
#include <vector>

#include "base/Log.h"
#include "base/Random.h"
#include "base/Watch.h"
#include "host/render/Camera.h"

namespace lumenfold::native {

class CVParticleSystem;

/// The particle runtime as a whole: it knows every particle system and steps them. Its generator
/// is its own, so particles never change the course of a game.
class CVEffects : public Watchable {
public:
    explicit CVEffects(const Log& log, std::uint64_t seed = 1) : mLog(log), mRandom(seed) {}

    /// Steps every system. The frame loop calls it once a frame, after the tasks have placed the
    /// emitters and before the frame is drawn, whether or not anybody sees it.
    void update(double seconds);

    /// The camera that particles face and are culled for. Without one, that of their layer.
    void setCamera(const host::Camera* camera) { mCamera = camera; }
    const host::Camera* camera() const { return mCamera.get(); }

    /// Enlarges every effect, so that effects keep their size in a scene that follows the window.
    void setWorldScale(double scale) { mWorldScale = scale; }
    double worldScale() const { return mWorldScale; }

    /// Ends them all at once.
    void stopAllParticleSystems();
    /// Lists the systems that exist in the log and returns their number.
    int printParticleSystems() const;

    /// While particles are off none is drawn. Systems run on unseen, so they end when they would.
    void debugDisableParticles(bool disabled) { mDisabled = disabled; }
    bool areParticlesDisabled() const { return mDisabled; }

private:
    friend class CVParticleSystem;

    const Log& mLog;
    Random mRandom;
    std::vector<CVParticleSystem*> mSystems;
    Watch<const host::Camera> mCamera;
    double mWorldScale = 1.0;
    bool mDisabled = false;
};

}  // namespace lumenfold::native
