/*
 * Drives a graphics device on an offscreen display, so that a test can set up passes, build frames
 * and read the pixels back. `show` ties a layer to the shared viewport and `showMirrored` adds the
 * camera; a resize refits both. `render` chains the worker, the frame and the capture, and a
 * failed capture or a pending OpenGL error becomes a `DisplayError`.
 */
#include "support/render/TestDisplay.h"

#include <epoxy/gl.h>
#include <fmt/core.h>

namespace lumenfold::test {

TestDisplay::TestDisplay(host::Core& core, host::PixelSize size)
    : core(core), display(size), device(display, core.log) {
    camera.fieldOfView = 90.0;
    camera.setScale(1.0, -1.0);
    fitView();
}

host::Device::FrameStats TestDisplay::drawFrame() {
    device.drawFrame(core.scheduler.elapsedTime());
    return device.frameStats();
}

Picture TestDisplay::render() {
    core.worker.finish();
    drawFrame();
    return capture();
}

Picture TestDisplay::capture() {
    return capturePicture(device);
}

void TestDisplay::resize(host::PixelSize size) {
    display.resize(size);
    fitView();
    device.pollSize();
}

void TestDisplay::show(host::Layer& layer) {
    layer.viewport = &viewport;
    device.pushRenderPass(layer);
}

void TestDisplay::showMirrored(host::Layer& layer) {
    layer.camera = &camera;
    show(layer);
}

void TestDisplay::fitView() {
    viewport.size = {static_cast<double>(display.size().width),
                     static_cast<double>(display.size().height)};
    viewport.scale = viewport.size;
    // The width and the field of view decide the focal length, so the camera has to move whenever
    // the width changes, or its scale would no longer fit the display.
    camera.setLocation(0.0, 0.0, camera.focalLength(viewport.size.x));
}

std::shared_ptr<host::Texture> makeTexture(const Picture& picture) {
    auto texture = std::make_shared<host::Texture>();
    texture->setImage(picture.image());
    return texture;
}

Picture capturePicture(host::Device& device) {
    Result<host::Image> image = device.capture();
    if (!image) {
        throw host::DisplayError(image.reason());
    }
    if (const GLenum error = glGetError(); error != GL_NO_ERROR) {
        throw host::DisplayError(fmt::format("OpenGL error {:#x}", error));
    }
    return Picture(std::move(*image));
}

}  // namespace lumenfold::test
