#pragma once

#include <string_view>

#include "game/looks/post/FullScreenQuad.h"
#include "game/looks/post/ScratchLayer.h"
#include "host/render/Material.h"

namespace lumenfold {

namespace CVCommon {
class Graphics;
}
struct Stage;

inline constexpr host::BlendMode kBLEND_MULTIPLY = host::kBlendMultiply;
inline constexpr host::BlendMode kBLEND_ADD = host::kBlendAdd;
inline constexpr host::BlendMode kBLEND_ALPHA = host::kBlendAlpha;
inline constexpr host::BlendMode kBLEND_PREMULTIPLIED = host::kBlendPremultiplied;

/// One full-screen pass: it draws its input through a material into its output.
class FilterLayer final : public ScratchLayer {
public:
    static constexpr std::string_view kBlitMaterial = "Materials/Blit.material";

    /// The layer starts as `Reset` leaves it.
    FilterLayer(host::Device& device, CVCommon::Graphics& graphics, const Stage& stage);
    ~FilterLayer() override;

    /// Makes it a free, alpha-blended copy of the game buffer that has no output.
    void Reset();
    void OnScreenResize(Vec2 screenSize) { mQuad.Cover(screenSize); }
    /// The layer's own quad stays.
    void ClearProps() override;

    /// The material's first sampler.
    void setInBuffer(std::shared_ptr<host::Texture> input);
    /// The colour, blend mode and shader values set before are gone with the old material.
    void setMaterial(std::string_view path);
    void setBlendMode(host::BlendMode mode) { rMaterial->blendMode = mode; }
    void setColor(Color color) { rMaterial->color = color; }
    void setVisible(bool visible) { mQuad.prop.setVisible(visible); }

    void setShaderValue(std::string_view name, double number);
    void setShaderValue(std::string_view name, Vec2 vector);
    void setShaderValue(std::string_view name, Color color);
    void setShaderValue(std::string_view name, std::shared_ptr<host::Texture> texture);

    const host::QuadDeck& quad() const { return mQuad.quad; }
    const host::Material& material() const { return *rMaterial; }

private:
    CVCommon::Graphics& mGraphics;
    const Stage& mStage;
    FullScreenQuad mQuad;
    /// Never null, and never shared with another layer.
    std::shared_ptr<host::Material> rMaterial;
};

}  // namespace lumenfold
