/*
 * Builds the host's own shaders from one vertex source and one fragment template, in which only
 * the expression for the result differs by kind. The vertex stage multiplies the colours of vertex
 * and material into `tint`. No source has a #version line, since Program puts one in front.
 */
#include "host/render/gl/HostShader.h"

#include <string>

#include <fmt/core.h>

namespace lumenfold::host {
namespace {

constexpr const char* kVertexSource = R"(
uniform mat4 viewProjection;
uniform vec4 materialColor;
in vec3 position;
in vec2 uv;
in vec4 color;
out vec2 place;
out vec4 tint;

void main() {
    gl_Position = viewProjection * vec4(position, 1.0);
    place = uv;
    tint = color * materialColor;
}
)";

// This goes through fmt::format, so the braces meant for GLSL are doubled and the single pair
// takes the expression.
constexpr const char* kFragmentSource = R"(
uniform sampler2D picture;
in vec2 place;
in vec4 tint;
out vec4 result;

void main() {{
    result = {};
}}
)";

const char* resultOf(BuiltinShader kind) {
    switch (kind) {
        case BuiltinShader::Line:
            return "tint";
        case BuiltinShader::Shape:
            // The larger coordinate says how far the colour has faded: (0.25, 0.5) leaves half the
            // alpha, and 1 or more leaves none.
            return "vec4(tint.rgb, tint.a * clamp(1.0 - max(place.x, place.y), 0.0, 1.0))";
        case BuiltinShader::Deck2DTexOnly:
            return "texture(picture, place)";
        default:
            return "texture(picture, place) * tint";
    }
}

}  // namespace

// The order of the attributes gives their slots, which must match the vertex layout that
// Rasterizer describes.
std::shared_ptr<Shader> makeHostShader(BuiltinShader kind) {
    auto shader = std::make_shared<Shader>("of the host");
    shader->define({
        .sources = {kVertexSource, fmt::format(kFragmentSource, resultOf(kind))},
        .programs = {ShaderDefinition::Program{}},
        .attributes = {"position", "uv", "color"},
        .uniforms = {{"viewProjection", ShaderValueType::ViewProjection},
                     {"materialColor", ShaderValueType::MaterialColor},
                     {"picture", ShaderValueType::Texture}},
    });
    return shader;
}

}  // namespace lumenfold::host
