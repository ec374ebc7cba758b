/*
 * Mirrors textures into OpenGL objects, uploading the pixels at first use and reusing the copy
 * afterwards. Frame buffers share the same map and gain a framebuffer object, and a depth buffer
 * on request, beside their texture. Lookups go by address and do not compare revisions, so
 * outdated copies have to be dropped first. Making a copy also changes what is bound in the
 * context.
 */
#include "host/render/gl/TextureStore.h"

#include "host/render/gl/GlState.h"
#include "host/render/gl/PackedPixels.h"

namespace lumenfold::host {
namespace {

// Also serves as a test in `bind`: a filter that this changes is one that needs mipmaps.
TextureFilter withoutMipmaps(TextureFilter filter) {
    return filter == TextureFilter::Nearest || filter == TextureFilter::NearestMipmap
               ? TextureFilter::Nearest
               : TextureFilter::Linear;
}

}  // namespace

void TextureStore::dropOutdated() {
    std::erase_if(mCopies, [](const auto& entry) {
        // Locking keeps the original alive while its revision is read.
        const std::shared_ptr<const Texture> original = entry.second.original.lock();
        return !original || original->revision() != entry.second.revision;
    });
}

void TextureStore::bind(const Texture* texture, bool isMagnified) {
    if (texture == nullptr || !texture->hasPicture()) {
        glBindTexture(GL_TEXTURE_2D, 0);
        return;
    }
    Copy& copy = copyOf(*texture);
    // Not redundant: `copyOf` binds a texture only when it has just made it.
    glBindTexture(GL_TEXTURE_2D, copy.texture.name());
    const TextureFilter minFilter =
        isMagnified ? withoutMipmaps(texture->minFilter()) : texture->minFilter();
    applySampling(minFilter, texture->magFilter(), texture->wraps());

    // Mipmaps are built only when a filter first needs them, and again after the texture has been
    // drawn to.
    if (minFilter != withoutMipmaps(minFilter) && !copy.hasCurrentMipmaps) {
        glGenerateMipmap(GL_TEXTURE_2D);
        copy.hasCurrentMipmaps = true;
    }
}

void TextureStore::bindTarget(const FrameBuffer& buffer) {
    Copy& copy = copyOf(buffer);
    if (copy.framebuffer.name() == 0) {
        createFramebuffer(copy);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, copy.framebuffer.name());
    // Drawing will change the largest level and leave the smaller ones stale.
    copy.hasCurrentMipmaps = false;
}

// Has to follow `bindTarget` for the same buffer, because the depths are attached to whichever
// framebuffer is bound.
void TextureStore::attachDepth(const FrameBuffer& buffer) {
    Copy& copy = copyOf(buffer);
    if (copy.depth.name() == 0) {
        copy.depth = GlObject::renderbuffer();
        glBindRenderbuffer(GL_RENDERBUFFER, copy.depth.name());
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, buffer.width(),
                              buffer.height());
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER,
                                  copy.depth.name());
    }
}

TextureStore::Copy& TextureStore::copyOf(const Texture& texture) {
    const auto [entry, isNew] = mCopies.try_emplace(&texture);
    Copy& copy = entry->second;
    if (isNew) {
        copy.original = texture.weak_from_this();
        copy.revision = texture.revision();
        copy.texture = GlObject::texture();
        const Image& image = texture.image();
        glBindTexture(GL_TEXTURE_2D, copy.texture.name());
        if (const PackedPixels packed = PackedPixels::of(image); !packed.bytes.empty()) {
            // First, or the picture would be in memory three times over.
            freeOriginal(texture);
            // The size is read after the pixels were freed, so freeing them must leave the width
            // and height alone.
            packed.upload(image.width, image.height);
        } else {
            // With no pixels, the null pointer reserves storage with undefined contents. Otherwise
            // this call reads the original, which can be freed only afterwards.
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA,
                         GL_UNSIGNED_BYTE, image.pixels.empty() ? nullptr : image.pixels.data());
            freeOriginal(texture);
        }
    }
    return copy;
}

void TextureStore::freeOriginal(const Texture& texture) const {
    if (mOriginals == Originals::Free) {
        texture.freePixels();
    }
}

void TextureStore::createFramebuffer(Copy& copy) {
    copy.framebuffer = GlObject::framebuffer();
    glBindFramebuffer(GL_FRAMEBUFFER, copy.framebuffer.name());
    // The texture has to be attached before the clear, or there would be no colour storage to
    // clear.
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, copy.texture.name(),
                           0);
    // New storage may hold anything.
    clearColor(kTransparent);
}

}  // namespace lumenfold::host
