/*
 * Turns the description of a pass into settings on the next free layer, and decides by the output
 * buffer whether that layer takes part in the chain.
 */
#include "game/looks/filters/FilterPass.h"

#include <algorithm>

#include "game/looks/post/PostPools.h"

namespace lumenfold {
namespace {

struct ValueSetter {
    void operator()(const auto& value) const { layer.setShaderValue(name, value); }

    // Preferred over the generic overload for colours; an absent one leaves the material's value
    // in place.
    void operator()(const FilterColor& color) const {
        if (color) {
            layer.setShaderValue(name, *color);
        }
    }

    FilterLayer& layer;
    std::string_view name;
};

bool IsMissingTexture(const FilterValue& named) {
    const auto* texture = std::get_if<FilterInput>(&named.value);
    return texture != nullptr && *texture == nullptr;
}

}  // namespace

FilterLayer* AddFilterPass(PostPools& pools, const FilterPass& pass) {
    FilterLayer* layer = pools.GetNextFilter();
    if (layer == nullptr) {
        return nullptr;
    }
    // The material is set before the values, which are meant for its shader.
    layer->setInBuffer(pass.input);
    if (!pass.material.empty()) {
        layer->setMaterial(pass.material);
    }
    for (const FilterValue& named : pass.values) {
        std::visit(ValueSetter{*layer, named.name}, named.value);
    }
    // Withholding the output is what skips an incomplete filter, while its layer stays taken.
    if (pass.input && std::ranges::none_of(pass.values, IsMissingTexture)) {
        layer->setOutBuffer(pass.output);
    }
    if (pass.color) {
        layer->setColor(*pass.color);
    }
    if (pass.blend) {
        layer->setBlendMode(*pass.blend);
    }
    return layer;
}

}  // namespace lumenfold
