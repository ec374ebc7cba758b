#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Color.h"
#include "host/render/RenderState.h"
#include "host/render/Shader.h"
#include "host/render/Texture.h"

namespace lumenfold::host {

/// How something is drawn; always held by a `std::shared_ptr`. What a material leaves open comes
/// from the prop and its deck. Materials with equal content share draw calls.
class Material : public std::enable_shared_from_this<Material> {
public:
    struct ShaderValue {
        std::string name;
        ShaderValueType type = ShaderValueType::Float;
        std::array<double, 4> numbers{};
        std::shared_ptr<Texture> texture;

        bool operator==(const ShaderValue&) const = default;
    };

    struct DynamicValue {
        std::string name;
        /// One of the types that the device fills in.
        ShaderValueType type = ShaderValueType::Time;

        bool operator==(const DynamicValue&) const = default;
    };

    struct Switch {
        std::string name;
        std::string option;

        bool operator==(const Switch&) const = default;
    };

    bool operator==(const Material& other) const;

    /// Each replaces the value of that name, or adds it.
    void setShaderValue(std::string_view name, ShaderValueType type, std::array<double, 4> numbers);
    void setShaderValue(std::string_view name, std::shared_ptr<Texture> value);
    const ShaderValue* findShaderValue(std::string_view name) const;

    /// Whether a flag, or a switch with its option, stands for this feature of a shader.
    bool asksFor(std::string_view feature) const;

    std::shared_ptr<Shader> shader;
    /// Drawn where the deck has no texture.
    std::shared_ptr<Texture> texture;
    Color color = kWhite;
    std::optional<BlendMode> blendMode;
    CullMode cullMode = CullMode::None;
    DepthTest depthTest = DepthTest::Off;
    bool depthWrite = false;
    std::vector<ShaderValue> shaderValues;
    std::vector<DynamicValue> dynamicValues;
    std::vector<std::string> flags;
    std::vector<Switch> switches;
};

}  // namespace lumenfold::host
