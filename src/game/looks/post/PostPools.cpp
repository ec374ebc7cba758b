/*
 * Lends out the layers and buffers from which filter chains are built. `FillPools` makes them all
 * in advance, the getters hand them out, and `ClearPools` takes everything back together. Filter
 * layers go out by a running index, scratch layers and buffers by their flags.
 */
#include "game/looks/post/PostPools.h"

#include "game/scene/Stage.h"

namespace lumenfold {

FilterLayer* PostPools::GetNextFilter() {
    // Layers below the index are out and those from it on are free. With 30 layers the 31st
    // request gives null, and lowering a layer's own flag does not bring it back early.
    if (nCurFilter == tFilters.size()) {
        return nullptr;
    }
    FilterLayer& filter = tFilters[nCurFilter++];
    filter.SetInUse();
    ShowFilterCount();
    return &filter;
}

ScratchLayer* PostPools::GetUnusedScratchLayer() {
    for (ScratchLayer& scratch : tScratchLayers) {
        if (!scratch.IsInUse()) {
            scratch.SetInUse();
            return &scratch;
        }
    }
    return nullptr;
}

void PostPools::FillPools(host::Device& device, CVCommon::Graphics& graphics, const Stage& stage,
                          Vec2 screenBufferSize) {
    // Meant to run once: layers are appended, whereas `Fill` replaces its buffers. Growing a deque
    // at its end does not move its elements, so pointers to the layers stay valid.
    for (int made = 0; made < kNUM_POST_FILTERS; ++made) {
        tFilters.emplace_back(device, graphics, stage);
    }
    tBuffers.Fill(kNUM_POST_BUFFERS, screenBufferSize, stage.mBufferViewport);
    tHalfBuffers.Fill(kNUM_POST_HALFBUFFERS, screenBufferSize, stage.mHalfSizeGameViewport);
    tQuarterBuffers.Fill(kNUM_POST_QUARTERBUFFERS, screenBufferSize,
                         stage.mQuarterSizeGameViewport);
    tEighthBuffers.Fill(kNUM_POST_EIGHTHBUFFERS, screenBufferSize, stage.mEighthSizeGameViewport);
    for (int made = 0; made < kNUM_POST_SCRATCHLAYERS; ++made) {
        tScratchLayers.emplace_back(device, *stage.mGameViewport).setCamera(&stage.mGameCamera);
    }
}

void PostPools::ResizePools(Vec2 screenSize, Vec2 screenBufferSize) {
    // The quads are measured in screen units and the buffers in those of the screen buffer, hence
    // the two sizes.
    for (FilterLayer& filter : tFilters) {
        filter.OnScreenResize(screenSize);
    }
    for (BufferPool* pool : {&tBuffers, &tHalfBuffers, &tQuarterBuffers, &tEighthBuffers}) {
        pool->Resize(screenBufferSize);
    }
}

void PostPools::ClearPools() {
    // Every phase of every look clears, in the midst of play. The layers that were never handed
    // out are still as new, so that loads no material.
    while (nCurFilter > 0) {
        // With three layers out, this resets 2, 1 and 0 and leaves the index at 0, ready to start
        // from the first again.
        tFilters[--nCurFilter].Reset();
    }
    for (BufferPool* pool : {&tBuffers, &tHalfBuffers, &tQuarterBuffers, &tEighthBuffers}) {
        pool->Clear();
    }
    for (ScratchLayer& scratch : tScratchLayers) {
        // The camera set in `FillPools` is not set again here.
        scratch.ClearProps();
        scratch.setOutBuffer(nullptr);
        scratch.SetInUse(false);
    }
    ShowFilterCount();
}

void PostPools::ShowFilterCount() const {
    // Calling an empty `std::function` would throw.
    if (showDebugValue) {
        showDebugValue("FIL", static_cast<double>(nCurFilter));
    }
}

}  // namespace lumenfold
