/*
 * Compiles one permutation of a shader into a linked OpenGL program and fills its uniforms before
 * a draw. Compiling builds both stages with the features as macros, fixes the attribute slots,
 * links, and then asks OpenGL which uniforms are in use and matches them by name with the shader's
 * declarations. Using the program walks that list and takes each value from the frame, the
 * material or the declaration. Errors come back as a Failure, and the objects made so far delete
 * themselves.
 */
#include "host/render/gl/Program.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "host/render/gl/TextureStore.h"

namespace lumenfold::host {
namespace {

using Numbers = std::array<double, 4>;

/// Calls an OpenGL function that writes a text, given the room, a length to fill and the buffer.
template <typename Write>
std::string readText(Write write) {
    constexpr GLsizei kRoom = 2048;
    std::string text(kRoom, '\0');
    GLsizei length = 0;
    write(kRoom, &length, text.data());
    // The length leaves out the terminating zero. A text that exceeds the room is cut off.
    text.resize(static_cast<std::size_t>(length));
    return text;
}

/// The messages of the compiler or the linker, as one line.
Failure messagesOf(const GlObject& object, void (*getLog)(GLuint, GLsizei, GLsizei*, GLchar*)) {
    std::string text = readText([&](auto... buffer) { getLog(object.name(), buffer...); });
    // A text of nothing but line breaks gives npos, and npos + 1 is 0, so all of it is erased.
    text.erase(text.find_last_not_of('\n') + 1);
    std::ranges::replace(text, '\n', ' ');
    return {text};
}

Result<GlObject> compileStage(GLenum stage, const ShaderDefinition& shader, int source,
                              const std::vector<std::string>& features) {
    if (source < 0 || source >= std::ssize(shader.sources)) {
        return Failure{"a program names a source that the shader does not have"};
    }
    std::string text = "#version 330 core\n";
    for (const std::string& feature : features) {
        text += fmt::format("#define {} 1\n", feature);
    }
    text += "#line 1\n" + shader.sources[static_cast<std::size_t>(source)];

    GlObject object = GlObject::shader(stage);
    const char* characters = text.c_str();
    glShaderSource(object.name(), 1, &characters, nullptr);
    glCompileShader(object.name());
    GLint compiled = GL_FALSE;
    glGetShaderiv(object.name(), GL_COMPILE_STATUS, &compiled);
    if (compiled == GL_FALSE) {
        return messagesOf(object, glGetShaderInfoLog);
    }
    return object;
}

/// What the device fills in for a value of this type; `given` for the other types.
Numbers filledIn(ShaderValueType type, const Numbers& given, const ProgramInputs& inputs) {
    const Color color = inputs.material.color;
    switch (type) {
        case ShaderValueType::MaterialColor:
            return {color.r, color.g, color.b, color.a};
        case ShaderValueType::Time:
            return {inputs.time};
        case ShaderValueType::TargetSize:
            return {inputs.targetSize.x, inputs.targetSize.y};
        case ShaderValueType::TexelSize:
            // For a texture of 256 by 128 this is 0.00390625 and 0.0078125. It is the texture of
            // the draw call, whichever others the material binds.
            return {1.0 / inputs.texture.width(), 1.0 / inputs.texture.height()};
        default:
            return given;
    }
}

// The first place that knows the name wins: a dynamic value of the material, then a value set in
// it, then the declaration. A dynamic value whose type isn't filled in by the device falls back to
// the declared numbers.
Numbers numbersOf(const ShaderDefinition::Uniform& declared, const ProgramInputs& inputs) {
    for (const Material::DynamicValue& dynamic : inputs.material.dynamicValues) {
        if (dynamic.name == declared.name) {
            return filledIn(dynamic.type, declared.value, inputs);
        }
    }
    if (const Material::ShaderValue* value = inputs.material.findShaderValue(declared.name)) {
        return filledIn(value->type, value->numbers, inputs);
    }
    return filledIn(declared.type, declared.value, inputs);
}

template <std::size_t Size>
std::array<float, Size> toFloats(const std::array<double, Size>& numbers) {
    std::array<float, Size> floats{};
    std::ranges::transform(numbers, floats.begin(), [](double n) { return static_cast<float>(n); });
    return floats;
}

// The type from the compiled program picks the call, as OpenGL rejects a size that doesn't match
// the uniform. A GL_BOOL may be set from a float and is true for all but 0.
void setNumbers(GLint location, GLenum glType, const Numbers& numbers) {
    const std::array<float, 4> floats = toFloats(numbers);
    switch (glType) {
        case GL_FLOAT:
        case GL_BOOL:
            return glUniform1fv(location, 1, floats.data());
        case GL_FLOAT_VEC2:
            return glUniform2fv(location, 1, floats.data());
        case GL_FLOAT_VEC3:
            return glUniform3fv(location, 1, floats.data());
        case GL_FLOAT_VEC4:
            return glUniform4fv(location, 1, floats.data());
        case GL_INT:
            return glUniform1i(location, static_cast<GLint>(std::lround(numbers[0])));
        default:
            return;
    }
}

}  // namespace

Result<Program> Program::compile(const ShaderDefinition& shader,
                                 const ShaderDefinition::Program& permutation) {
    Program program;
    program.mFeatures = permutation.features;
    program.mProgram = GlObject::program();
    const GLuint name = program.mProgram.name();

    for (const auto& [stage, source] :
         {std::pair{GL_VERTEX_SHADER, permutation.vertexSource},
          std::pair{GL_FRAGMENT_SHADER, permutation.fragmentSource}}) {
        // The shader object is deleted at the end of each round, but OpenGL keeps an attached one
        // until its program goes.
        const Result<GlObject> compiled = compileStage(stage, shader, source, permutation.features);
        if (!compiled) {
            return compiled.failure();
        }
        glAttachShader(name, compiled->name());
    }
    // Slots take effect only when the program is linked, so they are bound before that.
    for (GLuint slot = 0; slot < shader.attributes.size(); ++slot) {
        glBindAttribLocation(name, slot, shader.attributes[slot].c_str());
    }
    glLinkProgram(name);
    GLint linked = GL_FALSE;
    glGetProgramiv(name, GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE) {
        return messagesOf(program.mProgram, glGetProgramInfoLog);
    }
    program.findUniforms(shader);
    return program;
}

void Program::use(const ProgramInputs& inputs, TextureStore& textures) const {
    // The glUniform calls below write to the current program, so this comes first.
    glUseProgram(mProgram.name());
    GLint unit = 0;
    for (const Uniform& uniform : mUniforms) {
        if (uniform.glType == GL_SAMPLER_2D) {
            const auto* value = inputs.material.findShaderValue(uniform.declared.name);
            // Each sampler takes the next unit, which must be active before the texture is bound.
            // A value that the material sets under this name goes before the texture of the draw
            // call, and only the latter can count as magnified.
            glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
            textures.bind(value != nullptr ? value->texture.get() : &inputs.texture,
                          value == nullptr && inputs.isTextureMagnified);
            glUniform1i(uniform.location, unit++);
        } else if (uniform.glType == GL_FLOAT_MAT4) {
            // No other kind of value is a matrix.
            glUniformMatrix4fv(uniform.location, 1, GL_FALSE,
                               toFloats(inputs.worldToClip.m).data());
        } else {
            setNumbers(uniform.location, uniform.glType, numbersOf(uniform.declared, inputs));
        }
    }
}

void Program::findUniforms(const ShaderDefinition& shader) {
    GLint count = 0;
    glGetProgramiv(mProgram.name(), GL_ACTIVE_UNIFORMS, &count);
    for (GLuint i = 0; i < static_cast<GLuint>(count); ++i) {
        Uniform& uniform = mUniforms.emplace_back();
        const std::string name = readText([&](GLsizei room, GLsizei* length, GLchar* buffer) {
            GLint arraySize = 0;
            glGetActiveUniform(mProgram.name(), i, room, length, &arraySize, &uniform.glType,
                               buffer);
        });
        const auto declared =
            std::ranges::find(shader.uniforms, name, &ShaderDefinition::Uniform::name);
        // An undeclared uniform keeps its name, so a material can still give it a value.
        uniform.declared =
            declared != shader.uniforms.end() ? *declared : ShaderDefinition::Uniform{name};
        uniform.location = glGetUniformLocation(mProgram.name(), name.c_str());
    }
}

}  // namespace lumenfold::host
