#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

#include "game/looks/post/FilterLayer.h"
#include "host/render/FrameBuffer.h"

namespace lumenfold {

class PostPools;

/// A buffer or a loaded texture.
using FilterInput = std::shared_ptr<host::Texture>;
using FilterOutput = std::shared_ptr<host::FrameBuffer>;
/// Where these two are absent, what the material's file says stands.
using FilterBlend = std::optional<host::BlendMode>;
using FilterColor = std::optional<Color>;

inline constexpr Vec2 kUnscaled{1.0, 1.0};

/// A named value for a filter's shader.
struct FilterValue {
    std::string_view name;
    std::variant<double, Vec2, FilterColor, FilterInput> value;
};

/// One link of a chain of filters.
struct FilterPass {
    /// Empty to keep the plain copy that a free layer has.
    std::string_view material{};
    FilterInput input;
    FilterOutput output;
    std::vector<FilterValue> values{};
    /// The colour of the material.
    FilterColor color{};
    FilterBlend blend{};
};

/// Sets the next filter layer up to run after all passes so far, in every frame until the pools are
/// cleared. Gives the layer, or null when none is left. A filter that lacks its output or any of
/// its inputs uses its layer up, but is skipped: it becomes no pass.
FilterLayer* AddFilterPass(PostPools& pools, const FilterPass& pass);

}  // namespace lumenfold
