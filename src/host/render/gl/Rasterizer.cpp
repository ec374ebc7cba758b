/*
 * Draws a list with OpenGL: its vertices and indices are uploaded at once, then each pass binds
 * its target and issues its calls from those shared buffers. Frame buffers that the calls sample
 * are given storage beforehand. `mTargets` remembers which targets this frame has used, so that
 * colour is cleared on the first use and depth at the first call that needs it, even when several
 * passes share a target. The screen is left bound at the end, ready for readScreen.
 */
#include "host/render/gl/Rasterizer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "host/render/draw/Magnification.h"
#include "host/render/gl/GlState.h"
#include "host/render/gl/HostShader.h"
#include "host/render/image/ImageLimits.h"

namespace lumenfold::host {
namespace {

/// OpenGL takes places in its buffers in the guise of pointers.
const void* bufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

// Types other than float are normalised, so a colour byte of 255 arrives as 1.0.
void describeAttribute(GLuint slot, GLint count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(slot);
    glVertexAttribPointer(slot, count, type, type == GL_FLOAT ? GL_FALSE : GL_TRUE, sizeof(Vertex),
                          bufferOffset(offset));
}

template <typename Elements>
void fillBuffer(GLenum binding, const Elements& elements) {
    glBufferData(binding,
                 static_cast<GLsizeiptr>(elements.size() * sizeof(typename Elements::value_type)),
                 elements.data(), GL_STREAM_DRAW);
}

}  // namespace

Rasterizer::Rasterizer(const BuiltinShaders& replacements, TextureStore::Originals originals,
                       Log& log)
    : mReplacements(replacements),
      mWhite(std::make_shared<Texture>()),
      mTextures(originals),
      mShaders(log) {
    // The index is the enumerator's value, by which programOf looks the shader up.
    for (std::size_t kind = 0; kind < mHostShaders.size(); ++kind) {
        mHostShaders[kind] = makeHostShader(static_cast<BuiltinShader>(kind));
    }
    // Used for calls without a texture: a shader that multiplies by white gets the tint unchanged.
    mWhite->setImage({.width = 1, .height = 1, .pixels = {255, 255, 255, 255}});

    // The vertex array records the index buffer and, for each attribute, the array buffer bound at
    // that moment. So it is bound first, and the array buffer before the attributes are described.
    glBindVertexArray(mVertexArray.name());
    glBindBuffer(GL_ARRAY_BUFFER, mVertices.name());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mIndices.name());
    describeAttribute(0, 3, GL_FLOAT, offsetof(Vertex, x));
    describeAttribute(1, 2, GL_FLOAT, offsetof(Vertex, u));
    describeAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    glDisable(GL_DITHER);
}

void Rasterizer::prepare(const Texture& texture) {
    mTextures.dropOutdated();
    // Mipmaps wait for the first draw that needs them.
    mTextures.bind(&texture, true);
}

void Rasterizer::draw(const DrawList& list, Targets targets) {
    mTextures.dropOutdated();
    mShaders.dropOutdated();
    // Forgets the last frame's clears. This must come before prepareSources, which may record the
    // first of the new ones.
    mTargets.clear();
    upload(list);
    prepareSources(list, targets);

    auto call = list.calls.begin();
    for (std::size_t index = 0; index < list.passes.size(); ++index) {
        // Calls must be sorted by pass: with passes 0, 0 and 2, pass 0 takes two calls, pass 1
        // none and pass 2 the last. A call that comes after those of a later pass would never be
        // reached, nor would any behind it.
        const auto end = std::find_if(call, list.calls.end(),
                                      [index](const DrawCall& next) { return next.pass != index; });
        if (targets == Targets::All || !list.passes[index].target) {
            const ActivePass pass = beginPass(list.passes[index], list.screen);
            std::for_each(call, end, [&](const DrawCall& next) { drawCall(next, pass, list); });
        }
        // Moves on even if the pass was skipped, or its calls would block the next ones.
        call = end;
    }
    // The screen is cleared even if no pass draws to it.
    useTarget(nullptr, list.screen.clearColor);
}

Image Rasterizer::readScreen(PixelSize size) {
    const auto rowSize = static_cast<std::ptrdiff_t>(kBytesPerPixel) * size.width;
    Image image{size.width, size.height,
                std::vector<std::uint8_t>(static_cast<std::size_t>(rowSize * size.height))};
    glReadPixels(0, 0, size.width, size.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());

    // OpenGL begins with the bottom row, and nothing shows through a screen.
    const auto row = [&](int y) { return image.pixels.begin() + y * rowSize; };
    // Swaps rows from both ends: of 5 rows, 0 with 4 and 1 with 3, while the middle one stays.
    for (int y = 0; y < size.height / 2; ++y) {
        std::swap_ranges(row(y), row(y + 1), row(size.height - 1 - y));
    }
    for (std::size_t i = kBytesPerPixel - 1; i < image.pixels.size(); i += kBytesPerPixel) {
        image.pixels[i] = 255;
    }
    return image;
}

void Rasterizer::upload(const DrawList& list) {
    glBindVertexArray(mVertexArray.name());
    glBindBuffer(GL_ARRAY_BUFFER, mVertices.name());
    fillBuffer(GL_ARRAY_BUFFER, list.vertices);
    fillBuffer(GL_ELEMENT_ARRAY_BUFFER, list.indices);
}

/// Gives storage to the frame buffers that the frame reads, and clears those that no pass will.
void Rasterizer::prepareSources(const DrawList& list, Targets targets) {
    const auto prepare = [&](const Texture* texture) {
        const auto* buffer = dynamic_cast<const FrameBuffer*>(texture);
        if (buffer == nullptr) {
            return;
        }
        const auto drawsIntoIt = [buffer](const auto& pass) { return pass.target.get() == buffer; };
        // With ScreenOnly no pass fills a frame buffer now, so none is cleared here.
        if (targets == Targets::All && std::ranges::none_of(list.passes, drawsIntoIt)) {
            useTarget(buffer, buffer->clearColor());
        } else {
            mTextures.bindTarget(*buffer);
        }
    };
    for (const DrawCall& call : list.calls) {
        prepare(call.texture.get());
        for (const auto& value : (call.material ? *call.material : mPlainMaterial).shaderValues) {
            prepare(value.texture.get());
        }
    }
}

// The reference points into `mTargets` and may dangle once another target is added, so nothing may
// call this for a new target while a pass is being drawn.
Rasterizer::TargetUse& Rasterizer::useTarget(const FrameBuffer* buffer,
                                             std::optional<Color> clear) {
    if (buffer != nullptr) {
        mTextures.bindTarget(*buffer);
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    const auto used = std::ranges::find(mTargets, buffer, &TargetUse::buffer);
    if (used != mTargets.end()) {
        return *used;
    }
    if (clear) {
        clearColor(*clear);
    }
    return mTargets.emplace_back(TargetUse{buffer});
}

Rasterizer::ActivePass Rasterizer::beginPass(const DrawPass& pass, const DrawList::Screen& screen) {
    const FrameBuffer* buffer = pass.target.get();
    const PixelSize size = buffer ? PixelSize{buffer->width(), buffer->height()} : screen.size;
    const auto width = static_cast<GLsizei>(std::lround(pass.viewportSize.x));
    const auto height = static_cast<GLsizei>(std::lround(pass.viewportSize.y));

    // A frame buffer is drawn upside down, which stores it top row first like any other texture.
    const bool flipped = buffer != nullptr;
    // In a buffer of height 512 a viewport of height 200 starts at 312, which is the same corner
    // of the picture once it is flipped. Flipping also reverses the winding of triangles, so front
    // faces become clockwise.
    glViewport(0, flipped ? size.height - height : 0, width, height);
    glFrontFace(flipped ? GL_CW : GL_CCW);
    return {.target = useTarget(buffer, buffer ? buffer->clearColor() : screen.clearColor),
            .targetSize = {static_cast<double>(size.width), static_cast<double>(size.height)},
            .worldToClip =
                Matrix::compose({}, {}, {1.0, flipped ? -1.0 : 1.0, 1.0}) * pass.worldToView};
}

void Rasterizer::drawCall(const DrawCall& call, const ActivePass& pass, const DrawList& list) {
    const Material& material = call.material ? *call.material : mPlainMaterial;
    const Texture& texture = call.texture ? *call.texture : *mWhite;
    const Program* program = programOf(call, material);
    if (program == nullptr || !texture.hasPicture()) {
        return;
    }

    const bool usesDepth = material.depthTest != DepthTest::Off || material.depthWrite;
    // Depth is attached and cleared only when a first call needs it, and not again for later
    // passes on the same target. clearDepth turns the depth mask on, so this precedes
    // applyDepthMode.
    if (usesDepth && !std::exchange(pass.target.isDepthCleared, true)) {
        if (pass.target.buffer != nullptr) {
            mTextures.attachDepth(*pass.target.buffer);
        }
        clearDepth();
    }
    applyDepthMode(material.depthTest, material.depthWrite);
    applyCullMode(material.cullMode);
    // An added sprite is light, and must hide nothing when its frame buffer is laid over another.
    // A material's shader has the say over its own alpha.
    const bool isLight = !material.shader && call.blendMode.destination == BlendFactor::One;
    applyBlendMode(call.blendMode, /*keepsAlpha=*/isLight);
    program->use({material, texture, pass.worldToClip, pass.targetSize, list.elapsedTime,
                  showsTextureMagnified(call, list)},
                 mTextures);
    // The offset is in bytes: a first index of 6 becomes 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(call.indexCount), GL_UNSIGNED_INT,
                   bufferOffset(call.firstIndex * sizeof(std::uint32_t)));
}

// A material's own shader has no fallback: without a program, drawCall skips the call. A
// replacement for a built-in shader that gives no program is passed over for the host's.
const Program* Rasterizer::programOf(const DrawCall& call, const Material& material) {
    if (material.shader) {
        return mShaders.find(*material.shader, material);
    }
    const auto kind = static_cast<std::size_t>(call.builtinShader);
    const Program* replacement =
        mReplacements[kind] ? mShaders.find(*mReplacements[kind], material) : nullptr;
    return replacement != nullptr ? replacement : mShaders.find(*mHostShaders[kind], material);
}

}  // namespace lumenfold::host
