#pragma once

#include <memory>
#include <optional>

#include "game/looks/post/FullScreenQuad.h"

namespace lumenfold {

namespace host {
class Device;
}
struct Stage;

/// Decides how the scene reaches the screen: directly, or through its buffers and a quad that shows
/// one buffer of the caller's choice. Either way the overlay is the last pass.
class ScreenQuad {
public:
    /// Switches to drawing directly. The stage must have its two post layers.
    ScreenQuad(host::Device& device, Stage& stage);

    void enableFullScreenEffects(bool enable = true);
    bool areFullScreenEffectsEnabled() const { return bEnableFullScreenEffects == true; }

    /// Switches full-screen effects on, and shows the buffer after every pass that there is so far.
    /// So a chain sets all of its outputs first.
    void setInBuffer(std::shared_ptr<host::Texture> buffer);
    void setRect(Rect rect) { mQuad.quad.rect = rect; }

    const host::QuadDeck& quad() const { return mQuad.quad; }

    host::Layer& layer;
    /// Drawn straight to the screen, with the origin at its centre and y upward.
    host::Layer& overlayLayer;

private:
    void drawSceneToBuffers();
    void drawSceneToScreen();

    host::Device& mDevice;
    Stage& mStage;
    FullScreenQuad mQuad;
    /// Absent at first, so that the first switch always takes effect.
    std::optional<bool> bEnableFullScreenEffects;
};

}  // namespace lumenfold
