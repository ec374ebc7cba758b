#pragma once

#include <memory>

#include "host/core/Core.h"
#include "host/render/Device.h"
#include "host/render/Layer.h"
#include "host/render/Texture.h"
#include "support/render/Picture.h"

namespace lumenfold::test {

/// A graphics device without a window. OpenGL is only started by the first `render` or `capture`.
struct TestDisplay {
    explicit TestDisplay(host::Core& core, host::PixelSize size = {1280, 720});

    /// Builds a frame, which runs the draw callbacks, without rasterising it.
    host::Device::FrameStats drawFrame();
    /// Lets background loads finish, builds a frame and rasterises it.
    Picture render();
    /// Rasterises the frame built last.
    Picture capture();

    /// Resizes the display and tells the device's listener.
    void resize(host::PixelSize size);

    /// Makes the layer the last pass, on a viewport of one unit to the pixel with the origin in the
    /// centre and y upward.
    void show(host::Layer& layer);
    /// The same through a camera like the game's: perspective, and y downward.
    void showMirrored(host::Layer& layer);

    host::Core& core;
    host::OffscreenDisplay display;
    host::Device device;
    // Those of `show` and `showMirrored`.
    host::Viewport viewport;
    host::Camera camera;

private:
    void fitView();
};

/// Rasterises the frame built last. Throws `host::DisplayError`, also if OpenGL has met an error.
Picture capturePicture(host::Device& device);

std::shared_ptr<host::Texture> makeTexture(const Picture& picture);

}  // namespace lumenfold::test
