/*
 * Builds single passes that merge two to five pictures with a material of their own. The named
 * methods only choose the material, the order of the inputs and the shader values; the private
 * `Add` spreads the inputs over the sampler names and hands the result to `AddFilterPass`, which
 * takes a layer from the pools. Passes run in the order of the calls, so a filter whose picture
 * comes from another pass has to be added after it.
 */
#include "game/looks/filters/CompositeFilters.h"

#include <array>

#include "game/looks/post/PostTextures.h"

namespace lumenfold {

FilterLayer* CompositeFilters::LeaderboardAFilter(In in1, In in2, In in3, Out out) {
    return Add("Materials/LeaderboardA.material", {in1, in2, in3}, out);
}

FilterLayer* CompositeFilters::LeaderboardBFilter(In in1, In in2, In in3, In in4, Out out) {
    // The noise texture goes in as the fifth input and so lands in `g_samSampler5`, the last name
    // there is. It is fetched at the time of the call, and if it is absent then, the whole filter
    // is skipped.
    return Add("Materials/LeaderboardB.material", {in1, in2, in3, in4, mTextures.rNoiseTexture},
               out);
}

// With two inputs only `g_samSampler2` is filled, by `in2`.
FilterLayer* CompositeFilters::Level0AFilter(In in1, In in2, Out out) {
    return Add("Materials/Level0A.material", {in1, in2}, out);
}

FilterLayer* CompositeFilters::Level0BFilter(In in1, In in2, In in3, Out out) {
    return Add("Materials/Level0B.material", {in1, in2, in3}, out);
}

FilterLayer* CompositeFilters::Level1AFilter(In in1, In in2, In in3, Out out) {
    // `in2` goes to `g_samAccum` by name and stays out of the numbered list, so `in3` moves up to
    // `g_samSampler2`. Putting `in2` back into the list would shift `in3` to `g_samSampler3`.
    return Add("Materials/Level1A.material", {in1, in3}, out, {{"g_samAccum", in2}});
}

FilterLayer* CompositeFilters::Level1BFilter(In in1, In in2, Out out) {
    return Add("Materials/Level1B.material", {in1, in2}, out);
}

FilterLayer* CompositeFilters::Level1CFilter(In in1, In in2, Out out) {
    return Add("Materials/Level1C.material", {in1, in2}, out);
}

// The numbering runs one ahead of the list index: `in4` has index 3 and goes to `g_samSampler4`.
FilterLayer* CompositeFilters::Level1DFilter(In in1, In in2, In in3, In in4, Out out) {
    return Add("Materials/Level1D.material", {in1, in2, in3, in4}, out);
}

FilterLayer* CompositeFilters::Level1EFilter(In in1, In in2, In in3, Out out) {
    return Add("Materials/Level1E.material", {in1, in2, in3}, out);
}

FilterLayer* CompositeFilters::Level1FFilter(In in1, In in2, In in3, Out out) {
    return Add("Materials/Level1F.material", {in1, in2, in3}, out);
}

FilterLayer* CompositeFilters::Level1GFilter(In in1, In in2, In in3, Out out) {
    return Add("Materials/Level1G.material", {in1, in2, in3}, out);
}

FilterLayer* CompositeFilters::Level1HFilter(In in1, In in2, In in3, Out out) {
    return Add("Materials/Level1H.material", {in1, in2, in3}, out);
}

FilterLayer* CompositeFilters::Level2AFilter(In in1, In in2, In in3, Out out, Color color,
                                             Vec2 scale) {
    // Colour and scale are plain values here, not optional ones, so they are sent even at their
    // defaults and replace what the material holds under these names.
    return Add("Materials/Level2A.material", {in1, in2, in3}, out,
               {{"g_vColor", color}, {"g_vScale", scale}});
}

FilterLayer* CompositeFilters::Level2BFilter(In in1, In in2, In in3, Out out) {
    return Add("Materials/Level2B.material", {in1, in2, in3}, out);
}

FilterLayer* CompositeFilters::Level2CFilter(In in1, In in2, Out out, double amount, Color color,
                                             Color color2, Color color3, Color color4) {
    // `amount` is passed on unchanged as the blur width. The four colours are separate shader
    // values, and the layer's own colour is left alone.
    return Add("Materials/Level2C.material", {in1, in2}, out,
               {{"g_fBlurWidth", amount},
                {"g_vColor", color},
                {"g_vColor2", color2},
                {"g_vColor3", color3},
                {"g_vColor4", color4}});
}

FilterLayer* CompositeFilters::Level3AFilter(In in1, In in2, In in3, Out out, Color color,
                                             Vec2 scale) {
    return Add("Materials/Level3A.material", {in1, in2, in3}, out,
               {{"g_vColor", color}, {"g_vScale", scale}});
}

FilterLayer* CompositeFilters::Level3BFilter(In in1, In in2, In in3, Out out) {
    return Add("Materials/Level3B.material", {in1, in2, in3}, out);
}

FilterLayer* CompositeFilters::Level3CFilter(In in1, In in2, In in3, Out out, Color color,
                                             Color color2, Color color3) {
    // The colours reach the shader in the order of the parameters, the first one under the name
    // without a number.
    return Add("Materials/Level3C.material", {in1, in2, in3}, out,
               {{"g_vColor", color}, {"g_vColor2", color2}, {"g_vColor3", color3}});
}

FilterLayer* CompositeFilters::Level4AFilter(In in1, In in2, Out out, Vec2 scale) {
    // The one scale is sent once, as `g_vScale`; which picture it moves is up to the shader.
    return Add("Materials/Level4A.material", {in1, in2}, out, {{"g_vScale", scale}});
}

FilterLayer* CompositeFilters::Level4BFilter(In in1, In in2, In in3, Out out) {
    return Add("Materials/Level4B.material", {in1, in2, in3}, out);
}

FilterLayer* CompositeFilters::Level4CFilter(In in1, In in2, In in3, Out out) {
    return Add("Materials/Level4C.material", {in1, in2, in3}, out);
}

FilterLayer* CompositeFilters::Level5Filter(In in1, In in2, In in3, Out out, Color color) {
    return Add("Materials/Level5.material", {in1, in2, in3}, out, {{"g_vColor", color}});
}

FilterLayer* CompositeFilters::Level6AFilter(In in1, In in2, In in3, Out out, Vec2 scale,
                                             Vec2 scale2) {
    // The two scales are independent, and leaving out the second sends `kUnscaled`, not a copy of
    // the first.
    return Add("Materials/Level6A.material", {in1, in2, in3}, out,
               {{"g_vScale", scale}, {"g_vScale2", scale2}});
}

FilterLayer* CompositeFilters::Level6BFilter(In in1, In in2, Out out) {
    return Add("Materials/Level6B.material", {in1, in2}, out);
}

FilterLayer* CompositeFilters::Level7Filter(In in1, In in2, In in3, Out out, Vec2 scale,
                                            Vec2 scale2) {
    return Add("Materials/Level7.material", {in1, in2, in3}, out,
               {{"g_vScale", scale}, {"g_vScale2", scale2}});
}

FilterLayer* CompositeFilters::Level7BFilter(In in1, In in2, Out out, Color color, Vec2 scale,
                                             double backgroundStrength) {
    // The only filter here that sets its blend mode: its result is added to what the output
    // already holds. The others leave the blend to their material.
    return Add(
        "Materials/Level7B.material", {in1, in2}, out,
        {{"g_vColor", color}, {"g_vScale", scale}, {"g_fBackgroundStrength", backgroundStrength}},
        kBLEND_ADD);
}

FilterLayer* CompositeFilters::Level7CFilter(In in1, In in2, Out out, Color color, Vec2 scale) {
    // Takes the colour and scale of `Level7BFilter` but no background strength, and leaves the
    // blend to the material.
    return Add("Materials/Level7C.material", {in1, in2}, out,
               {{"g_vColor", color}, {"g_vScale", scale}});
}

FilterLayer* CompositeFilters::Level9Filter(In in1, In in2, Out out) {
    return Add("Materials/Level9.material", {in1, in2}, out);
}

FilterLayer* CompositeFilters::Level10Filter(In in1, In in2, In in3, Out out) {
    return Add("Materials/Level10.material", {in1, in2, in3}, out);
}

// Expects one to five inputs. `values` is taken by copy, so the samplers can be appended to the
// caller's list without touching it.
FilterLayer* CompositeFilters::Add(std::string_view material,
                                   const std::vector<FilterInput>& inputs, Out out,
                                   std::vector<FilterValue> values, FilterBlend blend) {
    // These are string literals, so the views of them that go into `values` stay valid after this
    // function returns.
    constexpr std::array kSamplers{"g_samSampler2", "g_samSampler3", "g_samSampler4",
                                   "g_samSampler5"};
    // Starts at 1 because the first input becomes the pass's own input below. Three inputs thus
    // fill `g_samSampler2` and `g_samSampler3`.
    for (std::size_t index = 1; index < inputs.size(); ++index) {
        // A sixth input would make `at` throw instead of reading past the names. A null input is
        // still appended, and that is how `AddFilterPass` notices it and skips the filter.
        values.push_back({kSamplers.at(index - 1), inputs[index]});
    }
    return AddFilterPass(mPools, {.material = material,
                                  .input = inputs.front(),
                                  .output = out,
                                  .values = std::move(values),
                                  .blend = blend});
}

}  // namespace lumenfold
