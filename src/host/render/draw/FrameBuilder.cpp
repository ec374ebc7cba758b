/*
 * Turns the layers into one draw list. `build` resets the list, draws the layers that have a
 * viewport in the order given, and may then trade a leading quad for a clear. The list and the
 * scratch vectors are members, so their memory serves again in the next frame.
 */
#include "host/render/draw/FrameBuilder.h"

#include "host/render/Prop.h"
#include "host/render/draw/Backdrop.h"

namespace lumenfold::host {
namespace {

// Several times what the busiest moment of the game needs. Room that is never written takes no
// memory.
constexpr std::size_t kReservedPasses = 64;
constexpr std::size_t kReservedProps = 4096;
constexpr std::size_t kReservedCalls = 1024;
constexpr std::size_t kReservedVertices = std::size_t{1} << 18U;
// A stroked line takes 8 vertices and 30 indices, nearly four to one, where a plain quad takes 4
// and 6.
constexpr std::size_t kReservedIndices = 4 * kReservedVertices;

}  // namespace

void FrameBuilder::prepareForPlay() {
    mLayers.reserve(kReservedPasses);
    mTurns.reserve(kReservedProps);
    mList.passes.reserve(kReservedPasses);
    mList.calls.reserve(kReservedCalls);
    mList.vertices.reserve(kReservedVertices);
    mList.indices.reserve(kReservedIndices);
    // Clearing the list leaves this set, so it holds for later frames too.
    mList.hasPlainShaders = true;
}

void FrameBuilder::build(const std::vector<Watch<Layer>>& layers, const DrawList::Screen& screen,
                         double elapsedTime) {
    mList.clear();
    mList.screen = screen;
    mList.elapsedTime = elapsedTime;
    mLayers = layers;
    for (const Watch<Layer>& layer : mLayers) {
        // Tested at each layer's turn, since drawing an earlier one may have destroyed it.
        if (layer && layer->viewport) {
            drawLayer(layer);
        }
    }
    if (mList.hasPlainShaders) {
        clearToBackdrop(mList);
    }
}

void FrameBuilder::drawLayer(const Watch<Layer>& layer) {
    const Matrix worldToView = layer->worldToView();
    const Vec2 viewportSize = layer->viewport->size;
    mList.beginPass({layer->frameBuffer, viewportSize, worldToView});
    mCanvas.beginLayer(layer->camera.get(), PixelSpace(worldToView, viewportSize));

    // A draw callback may throw, or destroy the layer.
    struct Drawing {
        const Watch<Layer>& layer;
        ~Drawing() {
            if (layer) {
                layer->endDrawing();
            }
        }
    } drawing{layer};

    // The guard already stands, so `endDrawing` runs even if this throws.
    layer->beginDrawing(mTurns);
    for (const Layer::Turn& turn : mTurns) {
        if (turn.prop != nullptr && turn.prop->isVisible()) {
            mCanvas.drawProp(*turn.prop);
        }
    }
}

}  // namespace lumenfold::host
