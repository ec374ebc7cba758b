#pragma once

#include <memory>
#include <vector>

#include "host/render/Layer.h"

namespace lumenfold {

namespace host {
class Device;
}
class ParticleEffect;

/// An off-screen layer, which is a render pass only while it has an output buffer.
class ScratchLayer {
public:
    ScratchLayer(host::Device& device, const host::Viewport& viewport);
    virtual ~ScratchLayer() = default;

    /// With a buffer the layer becomes the last pass and draws into it; with null it is no pass.
    void setOutBuffer(const std::shared_ptr<host::FrameBuffer>& buffer);
    void setCamera(const host::Camera* camera) { mLayer.camera = camera; }

    void insertProp(host::Prop& prop) { mLayer.insertProp(prop); }
    void removeProp(host::Prop& prop) { mLayer.removeProp(prop); }
    /// Shows an effect that is to end when the layer is emptied.
    void insertEffect(std::shared_ptr<ParticleEffect> effect);
    /// Empties the layer of all that was inserted.
    virtual void ClearProps();

    /// False gives the layer back to its pool before the next clear.
    void SetInUse(bool inUse = true) { bInUse = inUse; }
    bool IsInUse() const { return bInUse; }

    const host::Layer& layer() const { return mLayer; }

protected:
    host::Layer mLayer{"ScratchLayer"};

private:
    host::Device& mDevice;
    std::vector<std::shared_ptr<ParticleEffect>> mEffects;
    bool bInUse = false;
};

}  // namespace lumenfold
