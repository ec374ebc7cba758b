/*
 * Keeps one layer in step with the device's list of passes and holds the particle effects shown in
 * it, so that emptying the layer can also end them.
 */
#include "game/looks/post/ScratchLayer.h"

#include "game/looks/post/PoolBuffer.h"
#include "game/scene/effects/ParticleEffect.h"
#include "host/render/Device.h"

namespace lumenfold {

ScratchLayer::ScratchLayer(host::Device& device, const host::Viewport& viewport) : mDevice(device) {
    mLayer.viewport = &viewport;
}

void ScratchLayer::setOutBuffer(const std::shared_ptr<host::FrameBuffer>& buffer) {
    // Taken off first even when a new buffer follows, so that the push below puts the layer after
    // the passes already there.
    mDevice.removeRenderPass(mLayer);
    mLayer.frameBuffer = buffer;
    if (!buffer) {
        return;
    }
    if (const auto* pooled = dynamic_cast<const PoolBuffer*>(buffer.get())) {
        mLayer.viewport = &pooled->rViewport;
    }
    mDevice.pushRenderPass(mLayer);
}

void ScratchLayer::insertEffect(std::shared_ptr<ParticleEffect> effect) {
    if (effect) {
        effect->addToSceneLayer(mLayer);
        mEffects.push_back(std::move(effect));
    }
}

void ScratchLayer::ClearProps() {
    // insertEffect keeps null out of mEffects, so no test is needed here.
    for (const auto& effect : mEffects) {
        effect->die();
    }
    mEffects.clear();
    mLayer.clear();
}

}  // namespace lumenfold
