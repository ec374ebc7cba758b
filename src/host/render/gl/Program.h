#pragma once

#include <array>
#include <string>
#include <vector>

#include "base/Result.h"
#include "host/render/Material.h"
#include "host/render/Matrix.h"
#include "host/render/gl/GlObject.h"

namespace lumenfold::host {

class TextureStore;

/// What the uniforms of one draw call are filled from.
struct ProgramInputs {
    const Material& material;
    const Texture& texture;
    const Matrix& worldToClip;
    Vec2 targetSize;
    double time = 0.0;
    bool isTextureMagnified = false;
};

/// One permutation of a shader, compiled and linked.
class Program {
public:
    /// A failure carries the compiler's message.
    static Result<Program> compile(const ShaderDefinition& shader,
                                   const ShaderDefinition::Program& permutation);

    const std::vector<std::string>& features() const { return mFeatures; }

    /// Makes this the current program and sets every uniform that its sources read, so that nothing
    /// is left over from the call before.
    void use(const ProgramInputs& inputs, TextureStore& textures) const;

private:
    struct Uniform {
        /// As the shader declares it, or a zero if it doesn't.
        ShaderDefinition::Uniform declared;
        GLint location = 0;
        /// The type in the sources, which decides how a value is handed over.
        GLenum glType = GL_FLOAT;
    };

    void findUniforms(const ShaderDefinition& shader);

    GlObject mProgram;
    std::vector<std::string> mFeatures;
    std::vector<Uniform> mUniforms;
};

}  // namespace lumenfold::host
