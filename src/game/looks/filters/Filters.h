#pragma once

#include <array>

#include "game/looks/filters/FilterPass.h"

namespace lumenfold {

struct Constants;
struct Stage;

/// The general filters. Each call adds to the end of the chain, and gives what `AddFilterPass`
/// gives. What an effect does with its values is told in its material and its shader.
///
/// Scales and offsets apply to the place that is read, so a scale below 1 enlarges.
class Filters {
public:
    using In = const FilterInput&;
    using Out = const FilterOutput&;

    /// In texture coordinates.
    struct Lens {
        Vec2 lensCenter;
        Vec2 screenCenter;
        Vec2 scale;
        Vec2 scaleIn;
        std::array<double, 4> warpParameters{};
    };

    Filters(PostPools& pools, const Stage& stage, const Constants& constants)
        : mPools(pools), mStage(stage), mConstants(constants) {}

    FilterLayer* BlurFilter(In in, Out out, double amount = 0.001, FilterBlend blend = {},
                            FilterColor color = {});
    FilterLayer* FXAAFilter(In in, Out out);
    FilterLayer* WarpFilter(In in, Out out, double intensity = 0.4, FilterBlend blend = {},
                            FilterColor color = {});
    FilterLayer* CrossBlurFilter(In in, Out out, double amount = 0.001, FilterBlend blend = {},
                                 FilterColor color = {});
    FilterLayer* DirectionalBlurFilter(In in, Out out, Vec2 direction = {0.03, 0.0},
                                       FilterBlend blend = {}, FilterColor color = {});
    FilterLayer* BlitFilter(In in, Out out, FilterBlend blend = {}, Color color = kWhite,
                            Vec2 scale = kUnscaled, Vec2 offset = {});
    FilterLayer* CombineFilter(In in1, In in2, Out out, FilterBlend blend = {},
                               Color color1 = kWhite, Vec2 scale1 = kUnscaled, Vec2 offset1 = {},
                               Color color2 = kWhite, Vec2 scale2 = kUnscaled, Vec2 offset2 = {});

    /// Takes six layers and a full-size buffer.
    void SuperBlurFilter(In in, Out out, double amount = 3.0, FilterBlend blend = {});
    /// The scene's three buffers in their drawing order. Takes three layers.
    void GenerateBasicCompFilter(Out out);

    FilterLayer* InvertFilter(In in, Out out, FilterBlend blend = {}, FilterColor color = {});
    FilterLayer* BeatFilter(In in, Out out, double time = 0.0, FilterBlend blend = {},
                            FilterColor color = {});
    FilterLayer* DifferenceFilter(In in1, In in2, Out out, FilterBlend blend = {},
                                  FilterColor color = {});
    FilterLayer* EdgeFilter(In in, Out out, double width = 1.0, FilterBlend blend = {},
                            FilterColor color = {});

    /// These two read `accumulation` as the frame before left it, and draw into `scratch`. The
    /// chain must take the clear colour off the first, and later draw the second back into it.
    FilterLayer* AccumFilter(In in, In accumulation, Out scratch, FilterColor color = {},
                             Vec2 scale = kUnscaled, Vec2 offset = {});
    FilterLayer* AccumFlowFilter(In in, In accumulation, Out scratch, In flow, FilterColor color,
                                 Vec2 scale, Vec2 offset, double flowIntensity);

    FilterLayer* EnergyRippleFilter(In in, Out out, double time = 0.0, FilterBlend blend = {},
                                    FilterColor color = {});
    FilterLayer* TVNoiseFilter(In in, Out out, double time = 0.0, FilterBlend blend = {},
                               FilterColor color = {});
    FilterLayer* RemapFilter(In in, Out out, In gradient, double scrollRate = 0.0,
                             FilterBlend blend = {}, FilterColor color = {});
    FilterLayer* OculusRiftFilter(In in, Out out, const Lens& lens);

private:
    FilterLayer* Add(const FilterPass& pass) { return AddFilterPass(mPools, pass); }
    FilterLayer* AddTimed(std::string_view material, In in, Out out, double time, FilterBlend blend,
                          FilterColor color);
    Vec2 TexelSize() const;

    PostPools& mPools;
    const Stage& mStage;
    const Constants& mConstants;
};

}  // namespace lumenfold
