/*
 * Walks the layers, their props and the calls of a built frame, and tallies what they refer to,
 * with the bytes that textures take. Textures, buffers, materials and shaders go through a single
 * set of addresses, so an object reached by several routes adds to its total once. The result is a
 * fixed row for each kind, then the rows for named props.
 */
#include "host/render/draw/Census.h"

#include <map>
#include <set>

#include "host/render/Layer.h"
#include "host/render/Prop.h"
#include "host/render/image/ImageLimits.h"

namespace lumenfold::host {
namespace {

struct Census {
    /// Whether the object is met for the first time, and so has been counted.
    bool count(const void* object, Device::ObjectCount& total) {
        // Null is turned away before it reaches the set, so callers may pass on a missing texture
        // or shader.
        const bool isNew = object != nullptr && seen.insert(object).second;
        total.count += isNew ? 1 : 0;
        return isNew;
    }

    void add(const Texture* texture) {
        // A null texture also ends up here as one of `textures`, and `count` then rejects it.
        auto& total = dynamic_cast<const FrameBuffer*>(texture) != nullptr ? buffers : textures;
        if (count(texture, total)) {
            total.bytes += kBytesPerPixel * static_cast<std::size_t>(texture->width()) *
                           static_cast<std::size_t>(texture->height());
        }
    }

    void add(const Material* material) {
        // What a material holds is followed only at the first meeting; later props that share it
        // cost one lookup.
        if (count(material, materials)) {
            count(material->shader.get(), shaders);
            add(material->texture.get());
            for (const Material::ShaderValue& value : material->shaderValues) {
                add(value.texture.get());
            }
        }
    }

    void add(const Layer& layer) {
        ++layers.count;
        props.count += layer.propCount();
        add(layer.frameBuffer.get());
        for (const Prop* prop : layer.props()) {
            add(prop->material().get());
            if (!prop->typeName().empty()) {
                ++namedProps[prop->typeName()];
            }
        }
    }

    std::set<const void*> seen;
    std::map<std::string_view, int> namedProps;
    Device::ObjectCount layers{"Layer"};
    Device::ObjectCount props{"Prop"};
    Device::ObjectCount textures{"Texture"};
    Device::ObjectCount buffers{"FrameBuffer"};
    Device::ObjectCount shaders{"Shader"};
    Device::ObjectCount materials{"Material"};
};

}  // namespace

std::vector<Device::ObjectCount> takeCensus(const std::vector<Layer*>& layers,
                                            const DrawList& frame,
                                            const BuiltinShaders& builtinShaders) {
    Census census;
    for (const Layer* layer : layers) {
        census.add(*layer);
    }
    // A call may hold a texture or material that no prop has.
    for (const DrawCall& call : frame.calls) {
        census.add(call.texture.get());
        census.add(call.material.get());
    }
    for (const std::shared_ptr<Shader>& shader : builtinShaders) {
        census.count(shader.get(), census.shaders);
    }
    std::vector totals{census.layers,  census.props,   census.textures,
                       census.buffers, census.shaders, census.materials};
    // These props are already in the "Prop" row, so the rows don't add up to a total.
    for (const auto& [name, count] : census.namedProps) {
        totals.push_back({name, count});
    }
    return totals;
}

}  // namespace lumenfold::host
