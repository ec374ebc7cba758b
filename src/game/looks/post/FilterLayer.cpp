/*
 * Draws one texture through one material over the whole screen. The input sits on the quad, while
 * colour, blend mode and shader values sit on the material, so a change of material keeps the
 * first and loses the rest. Choose the material before setting anything on it.
 */
#include "game/looks/post/FilterLayer.h"

#include "game/scene/Stage.h"
#include "library/assets/Graphics.h"

namespace lumenfold {

FilterLayer::FilterLayer(host::Device& device, CVCommon::Graphics& graphics, const Stage& stage)
    : ScratchLayer(device, *stage.mGameViewport),
      mGraphics(graphics),
      mStage(stage),
      mQuad({stage.mTrueScreenWidth, stage.mTrueScreenHeight}) {
    insertProp(mQuad.prop);
    // Loads the first material; until then `rMaterial` is null, and the setters that write to it
    // need one.
    Reset();
}

FilterLayer::~FilterLayer() {
    mGraphics.unloadMaterial(rMaterial);
}

void FilterLayer::Reset() {
    setInBuffer(mStage.mGameBuffer);
    setMaterial(kBlitMaterial);
    setOutBuffer(nullptr);
    // Must follow `setMaterial`, because the mode is stored in the material just loaded.
    setBlendMode(kBLEND_ALPHA);
    setVisible(true);
    SetInUse(false);
}

void FilterLayer::ClearProps() {
    ScratchLayer::ClearProps();
    // The base class clears the quad along with the props that were added, and without it the pass
    // would draw nothing.
    insertProp(mQuad.prop);
}

void FilterLayer::setInBuffer(std::shared_ptr<host::Texture> input) {
    mQuad.quad.texture = std::move(input);
}

void FilterLayer::setMaterial(std::string_view path) {
    // Loading comes first, so that a shader which both materials use is not compiled again.
    std::shared_ptr<host::Material> material = mGraphics.loadMaterial(path);
    mGraphics.unloadMaterial(rMaterial);
    rMaterial = std::move(material);
    mQuad.prop.setMaterial(rMaterial);
    mLayer.debugName.assign("FilterLayer - ").append(path);
}

void FilterLayer::setShaderValue(std::string_view name, double number) {
    rMaterial->setShaderValue(name, host::ShaderValueType::Float, {number});
}

void FilterLayer::setShaderValue(std::string_view name, Vec2 vector) {
    rMaterial->setShaderValue(name, host::ShaderValueType::Vec2, {vector.x, vector.y});
}

void FilterLayer::setShaderValue(std::string_view name, Color color) {
    rMaterial->setShaderValue(name, host::ShaderValueType::Vec4,
                              {color.r, color.g, color.b, color.a});
}

void FilterLayer::setShaderValue(std::string_view name, std::shared_ptr<host::Texture> texture) {
    rMaterial->setShaderValue(name, std::move(texture));
}

}  // namespace lumenfold
