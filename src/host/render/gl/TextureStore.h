#pragma once

#include <memory>
#include <unordered_map>

#include "host/render/FrameBuffer.h"
#include "host/render/gl/GlObject.h"

namespace lumenfold::host {

/// The context's copies of textures and frame buffers, each made when it is first used.
class TextureStore {
public:
    /// What becomes of a texture's own pixels once they are copied. Freeing them halves the memory
    /// that it takes, but leaves nothing for another context to copy.
    enum class Originals { Keep, Free };

    explicit TextureStore(Originals originals) : mOriginals(originals) {}

    /// Frees the copies of textures that are gone or have a new picture. To be called before the
    /// others whenever that may have happened.
    void dropOutdated();

    /// Binds a texture to the active unit, filtered and wrapped as it asks. Null, or one without a
    /// picture, leaves the unit empty. One that is known to be magnified goes without mipmaps.
    void bind(const Texture* texture, bool isMagnified = false);

    /// Makes the buffer the target of what is drawn next.
    void bindTarget(const FrameBuffer& buffer);
    /// Gives the buffer, which is the target, room for depths if it has none yet.
    void attachDepth(const FrameBuffer& buffer);

private:
    struct Copy {
        std::weak_ptr<const Texture> original;
        int revision = 0;
        GlObject texture;
        bool hasCurrentMipmaps = false;
        // Only of a frame buffer.
        GlObject framebuffer;
        GlObject depth;
    };

    Copy& copyOf(const Texture& texture);
    void freeOriginal(const Texture& texture) const;
    static void createFramebuffer(Copy& copy);

    Originals mOriginals;
    std::unordered_map<const Texture*, Copy> mCopies;
};

}  // namespace lumenfold::host
