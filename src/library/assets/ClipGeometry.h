#pragma once

#include "host/render/MeshDeck.h"

namespace lumenfold::CVCommon {

/// What a sprite sheet needs of the outlines to which its frames are cut.
class ClipGeometry {
public:
    /// Positions in the list of indices, from 1, both included.
    struct IndexRange {
        int first = 1;
        int last = 0;
    };

    virtual ~ClipGeometry() = default;

    /// The triangles of all frames. Their texture coordinates run from 0 to 1 over the untrimmed
    /// source image of a frame, from its top left corner.
    virtual host::Mesh createBuffers() const = 0;
    /// The triangles of one frame, counted from 1.
    virtual IndexRange getIndexRange(int frameIndex) const = 0;
};

}  // namespace lumenfold::CVCommon
