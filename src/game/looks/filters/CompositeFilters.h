/*
 * Offers the merging filters of the single screens as calls that each append one pass to the chain
 * held in the pools. A call takes its inputs, then the output, then optional values for the
 * shader, and returns the layer so that the caller can go on changing it. The object keeps no
 * state of its own beyond two references, so the order of the passes is simply the order of the
 * calls.
 */
#pragma once

#include "game/looks/filters/FilterPass.h"

namespace lumenfold {

struct PostTextures;

/// Filters that each merge several pictures in one pass, named after the screen that they are meant
/// for. The first input is the background. Each gives what `AddFilterPass` gives.
class CompositeFilters {
public:
    using In = const FilterInput&;
    using Out = const FilterOutput&;

    // Only binds the two references and reads neither. That matters because `Post` creates its
    // `composites` member before its `mTextures`. Both objects must outlive this one.
    CompositeFilters(PostPools& pools, const PostTextures& textures)
        : mPools(pools), mTextures(textures) {}

    FilterLayer* LeaderboardAFilter(In in1, In in2, In in3, Out out);
    FilterLayer* LeaderboardBFilter(In in1, In in2, In in3, In in4, Out out);
    FilterLayer* Level0AFilter(In in1, In in2, Out out);
    FilterLayer* Level0BFilter(In in1, In in2, In in3, Out out);
    // `in2` is read as the accumulated picture and not as a numbered sampler.
    FilterLayer* Level1AFilter(In in1, In in2, In in3, Out out);
    FilterLayer* Level1BFilter(In in1, In in2, Out out);
    FilterLayer* Level1CFilter(In in1, In in2, Out out);
    FilterLayer* Level1DFilter(In in1, In in2, In in3, In in4, Out out);
    FilterLayer* Level1EFilter(In in1, In in2, In in3, Out out);
    FilterLayer* Level1FFilter(In in1, In in2, In in3, Out out);
    FilterLayer* Level1GFilter(In in1, In in2, In in3, Out out);
    FilterLayer* Level1HFilter(In in1, In in2, In in3, Out out);
    FilterLayer* Level2AFilter(In in1, In in2, In in3, Out out, Color color = kWhite,
                               Vec2 scale = kUnscaled);
    FilterLayer* Level2BFilter(In in1, In in2, In in3, Out out);
    // `amount` is the blur width itself, and its default of 1.0 is far from the 0.001 of
    // `Filters::BlurFilter`, so values cannot be carried over between the two.
    FilterLayer* Level2CFilter(In in1, In in2, Out out, double amount = 1.0, Color color = kWhite,
                               Color color2 = kWhite, Color color3 = kWhite, Color color4 = kWhite);
    FilterLayer* Level3AFilter(In in1, In in2, In in3, Out out, Color color = kWhite,
                               Vec2 scale = kUnscaled);
    FilterLayer* Level3BFilter(In in1, In in2, In in3, Out out);
    FilterLayer* Level3CFilter(In in1, In in2, In in3, Out out, Color color = kWhite,
                               Color color2 = kWhite, Color color3 = kWhite);
    FilterLayer* Level4AFilter(In in1, In in2, Out out, Vec2 scale = kUnscaled);
    FilterLayer* Level4BFilter(In in1, In in2, In in3, Out out);
    FilterLayer* Level4CFilter(In in1, In in2, In in3, Out out);
    FilterLayer* Level5Filter(In in1, In in2, In in3, Out out, Color color = kWhite);
    FilterLayer* Level6AFilter(In in1, In in2, In in3, Out out, Vec2 scale = kUnscaled,
                               Vec2 scale2 = kUnscaled);
    FilterLayer* Level6BFilter(In in1, In in2, Out out);
    FilterLayer* Level7Filter(In in1, In in2, In in3, Out out, Vec2 scale = kUnscaled,
                              Vec2 scale2 = kUnscaled);
    // Adds its result to the output, so a pass that fills the output has to come earlier in the
    // chain.
    FilterLayer* Level7BFilter(In in1, In in2, Out out, Color color = kWhite,
                               Vec2 scale = kUnscaled, double backgroundStrength = 1.0);
    FilterLayer* Level7CFilter(In in1, In in2, Out out, Color color = kWhite,
                               Vec2 scale = kUnscaled);
    FilterLayer* Level9Filter(In in1, In in2, Out out);
    FilterLayer* Level10Filter(In in1, In in2, In in3, Out out);

private:
    /// The inputs after the first go to the numbered samplers, from 2.
    FilterLayer* Add(std::string_view material, const std::vector<FilterInput>& inputs, Out out,
                     std::vector<FilterValue> values = {}, FilterBlend blend = {});

    // Shared with `Filters`, so the calls of both draw on the same layers and form one chain.
    PostPools& mPools;
    // Read during a call, so textures must be loaded before a filter that uses them is added.
    const PostTextures& mTextures;
};

}  // namespace lumenfold
