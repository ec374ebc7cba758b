#pragma once

#include <vector>

#include "host/render/Canvas.h"
#include "host/render/Layer.h"
#include "host/render/draw/DrawList.h"

namespace lumenfold::host {

/// Walks the layers and their props, and lets each draw itself into the list. It needs no OpenGL,
/// and allocates only for a frame that is larger than any before.
class FrameBuilder {
public:
    /// Sets aside room for a busy frame, and trusts the built-in shaders to be plain.
    void prepareForPlay();

    void build(const std::vector<Watch<Layer>>& layers, const DrawList::Screen& screen,
               double elapsedTime);

    const DrawList& list() const { return mList; }

private:
    void drawLayer(const Watch<Layer>& layer);

    DrawList mList;
    Canvas mCanvas{mList};
    /// A copy of the device's list, which a draw callback may change.
    std::vector<Watch<Layer>> mLayers;
    std::vector<Layer::Turn> mTurns;
};

}  // namespace lumenfold::host
