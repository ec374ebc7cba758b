#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace lumenfold::host {

/// The type of a uniform of a shader, and of a value of a material.
enum class ShaderValueType {
    Float,
    Int,
    Vec2,
    Vec3,
    Vec4,
    /// A sampler. As a uniform of a shader: the texture of whatever is being drawn.
    Texture,
    // The rest are filled in by the device at each draw.
    /// `mat4` from the vertices, which are in world space, to clip space.
    ViewProjection,
    /// `vec4`: the colour of the material.
    MaterialColor,
    /// `float`: the host's elapsed seconds.
    Time,
    /// `vec2`: the size of the render target in pixels.
    TargetSize,
    /// `vec2`: the size of one texel of the texture being drawn, in texture coordinates.
    TexelSize,
};

/// Everything that a shader is built from. The sources are GLSL 3.30 without the version line.
struct ShaderDefinition {
    struct Uniform {
        std::string name;
        ShaderValueType type = ShaderValueType::Float;
        /// What holds unless the material has a value of this name.
        std::array<double, 4> value{};
    };

    /// One permutation: two of the sources, compiled with each of its features defined as a macro.
    struct Program {
        /// Indexes into `sources`, from 0.
        int vertexSource = 0;
        int fragmentSource = 1;
        std::vector<std::string> features;
    };

    std::vector<std::string> sources;
    /// The features that a material may ask for: a flag by its name, a switch as `NAME_OPTION`.
    /// A draw uses the program with the most features of which the material asks for every one.
    std::vector<std::string> features;
    /// A plain shader has the one program of the sources 0 and 1.
    std::vector<Program> programs;
    /// The names in the sources of a vertex's position, texture coordinates and colour.
    std::vector<std::string> attributes;
    std::vector<Uniform> uniforms;
};

/// GPU programs, always held by a `std::shared_ptr`. Nothing is drawn with a shader that has none.
class Shader : public std::enable_shared_from_this<Shader> {
public:
    explicit Shader(std::string debugName);
    ~Shader();

    /// Replaces the programs in place. They are compiled when the device first draws with them.
    /// If they don't compile, the device logs the compiler's message and the previous ones stay.
    void define(ShaderDefinition definition);

    const std::string& debugName() const { return mDebugName; }
    /// The one given last.
    const ShaderDefinition& definition() const { return mDefinition; }
    /// Changes with every definition.
    int revision() const { return mRevision; }

private:
    std::string mDebugName;
    ShaderDefinition mDefinition;
    int mRevision = 0;
};

/// The kinds of drawing that have a shader of the host's own, which the application may replace.
/// The host's own still serves while the replacement has no programs.
///
/// `Shape` is the plain colour of flat figures, whose texture coordinates tell how far a point lies
/// into the fade of each of two edges: 0 where the fade starts and 1 where it is clear. The fade is
/// of alpha, as that of a vertex colour would be. At 0 or below at both the colour is whole, so a
/// band needs one quad where vertex colours would need three.
enum class BuiltinShader { Deck2D, Deck2DTexOnly, Font, Line, MeshDeck, Mesh, SkinnedMesh, Shape };

/// A shader, or none, for each of those kinds.
using BuiltinShaders =
    std::array<std::shared_ptr<Shader>, static_cast<std::size_t>(BuiltinShader::Shape) + 1>;

}  // namespace lumenfold::host
