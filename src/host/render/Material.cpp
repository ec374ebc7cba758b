/*
 * Compares materials, looks up their shader values by name and matches their flags and switches
 * with shader features. The setters keep one value for each name, in the order of first setting.
 */
#include "host/render/Material.h"

#include <algorithm>
#include <tuple>

namespace lumenfold::host {
namespace {

void replaceOrAdd(std::vector<Material::ShaderValue>& values, Material::ShaderValue value) {
    const auto old = std::ranges::find(values, value.name, &Material::ShaderValue::name);
    if (old != values.end()) {
        *old = std::move(value);
    } else {
        values.push_back(std::move(value));
    }
}

}  // namespace

// Shaders and textures compare by pointer, so two textures with equal pictures still differ, and
// the lists must agree in order too. A field left out of the tie would let different materials
// pass as equal.
bool Material::operator==(const Material& other) const {
    const auto content = [](const Material& m) {
        return std::tie(m.shader, m.texture, m.color, m.blendMode, m.cullMode, m.depthTest,
                        m.depthWrite, m.shaderValues, m.dynamicValues, m.flags, m.switches);
    };
    return content(*this) == content(other);
}

void Material::setShaderValue(std::string_view name, ShaderValueType type,
                              std::array<double, 4> numbers) {
    replaceOrAdd(shaderValues, {.name = std::string(name), .type = type, .numbers = numbers});
}

void Material::setShaderValue(std::string_view name, std::shared_ptr<Texture> value) {
    replaceOrAdd(
        shaderValues,
        {.name = std::string(name), .type = ShaderValueType::Texture, .texture = std::move(value)});
}

const Material::ShaderValue* Material::findShaderValue(std::string_view name) const {
    const auto value = std::ranges::find(shaderValues, name, &ShaderValue::name);
    // This points into the list, so adding a value may leave it dangling.
    return value != shaderValues.end() ? &*value : nullptr;
}

bool Material::asksFor(std::string_view feature) const {
    // A switch "FOG" with the option "ON" spells "FOG_ON", as 6 = 3 + 1 + 2. Testing the length
    // first keeps the index of the underscore within the feature.
    const auto spellsFeature = [feature](const Switch& choice) {
        return feature.size() == choice.name.size() + 1 + choice.option.size() &&
               feature.starts_with(choice.name) && feature[choice.name.size()] == '_' &&
               feature.ends_with(choice.option);
    };
    return std::ranges::find(flags, feature) != flags.end() ||
           std::ranges::any_of(switches, spellsFeature);
}

}  // namespace lumenfold::host
