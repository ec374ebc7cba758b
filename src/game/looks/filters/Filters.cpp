/*
 * Describes each general effect as a `FilterPass` and appends it to the chain through
 * `AddFilterPass`. Two methods, `SuperBlurFilter` and `GenerateBasicCompFilter`, are built from
 * several of the others and so return no layer. Values are sent once, when the filter is added,
 * while the layer runs in every frame; an effect that should move needs its value set again on the
 * returned layer. A tint travels either as the layer's colour or as the shader value `g_vColor`,
 * depending on the effect.
 */
#include "game/looks/filters/Filters.h"

#include "game/Constants.h"
#include "game/looks/post/PostPools.h"
#include "game/scene/Stage.h"

namespace lumenfold {
namespace {

struct SuperBlurStep {
    /// For an amount of 1.
    double width;
    // How strongly this blur counts in the sum. The five weights add up to 1.05, so the result is
    // slightly brighter than an even share would give.
    double weight;
};

// With the default amount of 3 the widths run from 0.012 to 0.024.
constexpr std::array kSuperBlurSteps{
    SuperBlurStep{.width = 0.004, .weight = 0.3},  SuperBlurStep{.width = 0.005, .weight = 0.2},
    SuperBlurStep{.width = 0.006, .weight = 0.2},  SuperBlurStep{.width = 0.007, .weight = 0.2},
    SuperBlurStep{.width = 0.008, .weight = 0.15},
};

}  // namespace

FilterLayer* Filters::BlurFilter(In in, Out out, double amount, FilterBlend blend,
                                 FilterColor color) {
    // The fields are filled by position, and `FilterPass` has the colour before the blend, the
    // reverse of the parameters here.
    return Add({"Materials/Blur_low.material", in, out, {{"g_fBlurWidth", amount}}, color, blend});
}

FilterLayer* Filters::FXAAFilter(In in, Out out) {
    return Add({"Materials/FXAA.material", in, out, {{"g_vTexCoordOffset", TexelSize()}}});
}

FilterLayer* Filters::WarpFilter(In in, Out out, double intensity, FilterBlend blend,
                                 FilterColor color) {
    // The tint becomes the layer's colour here, unlike in the two blurs that follow.
    return Add({.material = "Materials/Warp.material",
                .input = in,
                .output = out,
                .values = {{"g_vTexCoordOffset", TexelSize()}, {"g_fWarpIntensity", intensity}},
                .color = color,
                .blend = blend});
}

FilterLayer* Filters::CrossBlurFilter(In in, Out out, double amount, FilterBlend blend,
                                      FilterColor color) {
    // The colour is sent as a shader value. When it is absent nothing is sent, and the material's
    // own `g_vColor` stands.
    return Add({.material = "Materials/CrossBlur.material",
                .input = in,
                .output = out,
                .values = {{"g_fBlurWidth", amount}, {"g_vColor", color}},
                .blend = blend});
}

FilterLayer* Filters::DirectionalBlurFilter(In in, Out out, Vec2 direction, FilterBlend blend,
                                            FilterColor color) {
    // `direction` carries both the angle and the reach of the blur: the default of 0.03, 0.0 runs
    // along x only.
    return Add({.material = "Materials/DirectionalBlur.material",
                .input = in,
                .output = out,
                .values = {{"g_vBlurDirection", direction}, {"g_vColor", color}},
                .blend = blend});
}

FilterLayer* Filters::BlitFilter(In in, Out out, FilterBlend blend, Color color, Vec2 scale,
                                 Vec2 offset) {
    // Drawing into a buffer has multiplied its colours by their alpha. Blending that does so again
    // would darken soft edges and lose all added light, unless the shader undoes it first.
    const bool multipliesTwice =
        dynamic_cast<const host::FrameBuffer*>(in.get()) != nullptr &&
        blend.value_or(kBLEND_ALPHA).source == host::BlendFactor::SourceAlpha;
    // No material is named, so the layer keeps its plain copy. At alpha 0.5 a colour of 0.8 is
    // stored in a buffer as 0.4, and a second multiplication would bring it to 0.2. Loaded
    // textures get 0.0, as does a blend that does not multiply by the source's alpha. An absent
    // blend is judged as `kBLEND_ALPHA`.
    return Add({.input = in,
                .output = out,
                .values = {{"g_vColor", color},
                           {"g_vScale", scale},
                           {"g_vOffset", offset},
                           {"g_fUnmultiply", multipliesTwice ? 1.0 : 0.0}},
                .blend = blend});
}

FilterLayer* Filters::CombineFilter(In in1, In in2, Out out, FilterBlend blend, Color color1,
                                    Vec2 scale1, Vec2 offset1, Color color2, Vec2 scale2,
                                    Vec2 offset2) {
    // The second picture travels as a shader value, yet it is required like the first: if it is
    // null, the pass is skipped.
    return Add({.material = "Materials/Combine.material",
                .input = in1,
                .output = out,
                .values = {{"g_samSampler2", in2},
                           {"g_vColor1", color1},
                           {"g_vScale1", scale1},
                           {"g_vOffset1", offset1},
                           {"g_vColor2", color2},
                           {"g_vScale2", scale2},
                           {"g_vOffset2", offset2}},
                .blend = blend});
}

void Filters::SuperBlurFilter(In in, Out out, double amount, FilterBlend blend) {
    const PoolBufferHandle scratch = mPools.GetUnusedBuffer();
    for (const SuperBlurStep& step : kSuperBlurSteps) {
        // Every step reads the untouched `in`, not the result of the step before, so the blurs are
        // summed and do not widen each other.
        BlurFilter(in, scratch, step.width * amount, kBLEND_ADD, kWhite.scaled(step.weight));
    }
    // Has to come last, since passes run in the order they were added and this one reads the
    // finished sum. Only here does the caller's blend apply.
    BlitFilter(scratch, out, blend);
}

// Later copies land over earlier ones, so changing the order would let the background cover the
// game or the game cover the interface.
void Filters::GenerateBasicCompFilter(Out out) {
    BlitFilter(mStage.mBackgroundBuffer, out);
    BlitFilter(mStage.mGameBuffer, out);
    BlitFilter(mStage.mUIBuffer, out);
}

FilterLayer* Filters::InvertFilter(In in, Out out, FilterBlend blend, FilterColor color) {
    // The empty braces stand for the shader values and keep the colour and blend in their places.
    return Add({"Materials/Invert.material", in, out, {}, color, blend});
}

FilterLayer* Filters::BeatFilter(In in, Out out, double time, FilterBlend blend,
                                 FilterColor color) {
    return Add({"Materials/Beat.material", in, out, {{"g_fBeat", time}}, color, blend});
}

FilterLayer* Filters::DifferenceFilter(In in1, In in2, Out out, FilterBlend blend,
                                       FilterColor color) {
    // `in1` is the pass's input and `in2` the frame it is compared with; both must be present.
    return Add(
        {"Materials/Difference.material", in1, out, {{"g_samDifferenceFrame", in2}}, color, blend});
}

FilterLayer* Filters::EdgeFilter(In in, Out out, double width, FilterBlend blend,
                                 FilterColor color) {
    return Add({.material = "Materials/Edges.material",
                .input = in,
                .output = out,
                .values = {{"g_fEdgeWidth", width}, {"g_vColor", color}},
                .blend = blend});
}

FilterLayer* Filters::AccumFilter(In in, In accumulation, Out scratch, FilterColor color,
                                  Vec2 scale, Vec2 offset) {
    // The blend is fixed to adding, so the caller cannot choose one. `accumulation` is only read
    // here; the result goes to `scratch`.
    return Add(
        {.material = "Materials/Accum.material",
         .input = in,
         .output = scratch,
         .values = {{"g_samAccum", accumulation}, {"g_vScale", scale}, {"g_vOffset", offset}},
         .color = color,
         .blend = kBLEND_ADD});
}

FilterLayer* Filters::AccumFlowFilter(In in, In accumulation, Out scratch, In flow,
                                      FilterColor color, Vec2 scale, Vec2 offset,
                                      double flowIntensity) {
    // Works as `AccumFilter` does, with a flow texture and its strength on top. Without the flow
    // texture the whole pass is skipped.
    return Add({.material = "Materials/AccumFlow.material",
                .input = in,
                .output = scratch,
                .values = {{"g_samAccum", accumulation},
                           {"g_samFlow", flow},
                           {"g_vScale", scale},
                           {"g_vOffset", offset},
                           {"g_fFlowIntensity", flowIntensity}},
                .color = color,
                .blend = kBLEND_ADD});
}

FilterLayer* Filters::EnergyRippleFilter(In in, Out out, double time, FilterBlend blend,
                                         FilterColor color) {
    return AddTimed("Materials/EnergyRipple.material", in, out, time, blend, color);
}

FilterLayer* Filters::TVNoiseFilter(In in, Out out, double time, FilterBlend blend,
                                    FilterColor color) {
    return AddTimed("Materials/TVNoise.material", in, out, time, blend, color);
}

FilterLayer* Filters::RemapFilter(In in, Out out, In gradient, double scrollRate, FilterBlend blend,
                                  FilterColor color) {
    // The gradient counts as an input, so a texture that failed to load switches the filter off.
    return Add({.material = "Materials/Remap.material",
                .input = in,
                .output = out,
                .values = {{"g_samGradient", gradient}, {"g_fScrollRate", scrollRate}},
                .color = color,
                .blend = blend});
}

FilterLayer* Filters::OculusRiftFilter(In in, Out out, const Lens& lens) {
    // `FilterValue` has no type for four plain numbers, so the coefficients are packed into a
    // `Color` in their order.
    const auto [k0, k1, k2, k3] = lens.warpParameters;
    return Add({.material = "Materials/OculusRift.material",
                .input = in,
                .output = out,
                .values = {{"LensCenter", lens.lensCenter},
                           {"ScreenCenter", lens.screenCenter},
                           {"Scale", lens.scale},
                           {"ScaleIn", lens.scaleIn},
                           {"HmdWarpParam", Color{k0, k1, k2, k3}}}});
}

FilterLayer* Filters::AddTimed(std::string_view material, In in, Out out, double time,
                               FilterBlend blend, FilterColor color) {
    // The colour is used twice. The shader value falls back to white, so `g_vColor` is set in any
    // case, while the layer's colour is changed only if the caller gave one.
    return Add({.material = material,
                .input = in,
                .output = out,
                .values = {{"g_fTime", time}, {"g_vColor", color.value_or(kWhite)}},
                .color = color,
                .blend = blend});
}

// The size of one pixel in texture coordinates: at 1280 by 720 it is 0.00078 by 0.00139. It
// follows the screen buffer and not the filter's input, so it is the same for a smaller buffer.
// Layers keep the value they were given, so after a change of size the filters have to be added
// again. Neither size may be zero.
Vec2 Filters::TexelSize() const {
    return {1.0 / mConstants.ScreenBufferWidth, 1.0 / mConstants.ScreenBufferHeight};
}

}  // namespace lumenfold
