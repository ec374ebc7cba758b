/*
 * Translates render states into calls on the current OpenGL context. The enumerators index tables
 * of OpenGL constants, so a new one needs an entry at the same position. The functions don't look
 * at what was set before, and what they set stays until something changes it.
 */
#include "host/render/gl/GlState.h"

#include <array>
#include <cstddef>

#include <epoxy/gl.h>

namespace lumenfold::host {
namespace {

// In the order of our enumerators.
constexpr std::array<GLenum, 10> kBlendFactors{
    GL_ZERO,      GL_ONE,
    GL_SRC_COLOR, GL_ONE_MINUS_SRC_COLOR,
    GL_DST_COLOR, GL_ONE_MINUS_DST_COLOR,
    GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA,
    GL_DST_ALPHA, GL_ONE_MINUS_DST_ALPHA,
};
constexpr std::array<GLenum, 9> kDepthFunctions{
    GL_ALWAYS, GL_NEVER,   GL_LESS,     GL_LEQUAL, GL_EQUAL,
    GL_GEQUAL, GL_GREATER, GL_NOTEQUAL, GL_ALWAYS,
};
constexpr std::array<GLint, 5> kMinFilters{GL_NEAREST, GL_LINEAR, GL_NEAREST_MIPMAP_NEAREST,
                                           GL_LINEAR_MIPMAP_LINEAR, GL_LINEAR_MIPMAP_NEAREST};
// OpenGL uses no mipmaps in magnification, so the filters with mipmaps are reduced to how they
// sample within one level.
constexpr std::array<GLint, 5> kMagFilters{GL_NEAREST, GL_LINEAR, GL_NEAREST, GL_LINEAR, GL_LINEAR};

// An enumerator past the end of the table throws std::out_of_range.
template <typename Table, typename Enum>
auto lookUp(const Table& table, Enum key) {
    return table.at(static_cast<std::size_t>(key));
}

void setEnabled(GLenum capability, bool enabled) {
    (enabled ? glEnable : glDisable)(capability);
}

}  // namespace

// One and Zero would just replace the target, so blending is turned off for them. For alpha,
// GL_SRC_ALPHA becomes GL_ONE: with GL_ONE_MINUS_SRC_ALPHA, a source of alpha 0.5 over an opaque
// target gives 0.5 + 0.5 = 1, where weighing it by itself would give 0.25 + 0.5 = 0.75.
void applyBlendMode(BlendMode mode, bool keepsAlpha) {
    setEnabled(GL_BLEND, mode != BlendMode{BlendFactor::One, BlendFactor::Zero});
    const GLenum source = lookUp(kBlendFactors, mode.source);
    const GLenum destination = lookUp(kBlendFactors, mode.destination);
    if (keepsAlpha) {
        return glBlendFuncSeparate(source, destination, GL_ZERO, GL_ONE);
    }
    // Alpha is not weighed by itself, or what is drawn over an opaque frame buffer would thin it.
    glBlendFuncSeparate(source, destination, source == GL_SRC_ALPHA ? GL_ONE : source, destination);
}

void applyCullMode(CullMode mode) {
    setEnabled(GL_CULL_FACE, mode != CullMode::None);
    glCullFace(mode == CullMode::Front ? GL_FRONT : GL_BACK);
}

void applyDepthMode(DepthTest test, bool write) {
    // OpenGL writes depths only while it tests them.
    setEnabled(GL_DEPTH_TEST, test != DepthTest::Off || write);
    glDepthFunc(lookUp(kDepthFunctions, test));
    glDepthMask(write ? GL_TRUE : GL_FALSE);
}

void applySampling(TextureFilter minification, TextureFilter magnification, bool repeat) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, lookUp(kMinFilters, minification));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, lookUp(kMagFilters, magnification));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

void clearColor(Color color) {
    glClearColor(static_cast<float>(color.r), static_cast<float>(color.g),
                 static_cast<float>(color.b), static_cast<float>(color.a));
    glClear(GL_COLOR_BUFFER_BIT);
}

void clearDepth() {
    // glClear obeys the depth mask, which the last draw may have turned off. The mask stays on
    // afterwards, so applyDepthMode has to come after this.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
}

}  // namespace lumenfold::host
