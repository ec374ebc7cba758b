/*
 * Switches the scene between two routes by changing the layers' output buffers and the device's
 * list of passes. On the buffered route the background, game and UI layers draw into the stage's
 * buffers, and the quad in the post layer shows the texture given to setInBuffer. The overlay is
 * pushed last on both routes.
 */
#include "game/looks/post/ScreenQuad.h"

#include "game/scene/Stage.h"
#include "host/render/Device.h"

namespace lumenfold {

ScreenQuad::ScreenQuad(host::Device& device, Stage& stage)
    : layer(stage.mPostLayer.value()),
      overlayLayer(stage.mPostOverlayLayer.value()),
      mDevice(device),
      mStage(stage),
      mQuad({stage.mTrueScreenWidth, stage.mTrueScreenHeight}) {
    // Drawing into a buffer has multiplied its colours by their alpha already.
    mQuad.prop.setBlendMode(host::kBlendPremultiplied);
    layer.insertProp(mQuad.prop);
    enableFullScreenEffects(false);
}

void ScreenQuad::enableFullScreenEffects(bool enable) {
    // An empty optional differs from both true and false, so the constructor's call with false
    // still runs drawSceneToScreen.
    if (bEnableFullScreenEffects != enable) {
        if (enable) {
            drawSceneToBuffers();
        } else {
            drawSceneToScreen();
        }
        bEnableFullScreenEffects = enable;
    }
    mDevice.pushRenderPass(overlayLayer);
}

void ScreenQuad::setInBuffer(std::shared_ptr<host::Texture> buffer) {
    enableFullScreenEffects();
    mQuad.quad.texture = std::move(buffer);
    // Pushed again so that the quad comes after the filter passes added since the switch, with the
    // overlay following it.
    mDevice.pushRenderPass(layer);
    mDevice.pushRenderPass(overlayLayer);
    layer.clear();
    layer.insertProp(mQuad.prop);
}

void ScreenQuad::drawSceneToBuffers() {
    mStage.mBackgroundLayer.frameBuffer = mStage.mBackgroundBuffer;
    mStage.mGameLayer.frameBuffer = mStage.mGameBuffer;
    mStage.mUILayer.frameBuffer = mStage.mUIBuffer;
    mDevice.pushRenderPass(layer);
}

void ScreenQuad::drawSceneToScreen() {
    mDevice.removeRenderPass(layer);
    for (host::Layer* scene : {&mStage.mBackgroundLayer, &mStage.mGameLayer, &mStage.mUILayer}) {
        scene->frameBuffer = nullptr;
        mDevice.pushRenderPass(*scene);
    }
}

}  // namespace lumenfold
