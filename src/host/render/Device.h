#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "base/Color.h"
#include "base/Log.h"
#include "base/Result.h"
#include "base/Watch.h"
#include "host/render/Display.h"
#include "host/render/Image.h"
#include "host/render/Shader.h"

namespace lumenfold::host {

class DrawList;
class FrameBuilder;
class Layer;
class Rasterizer;
class Texture;

/// Thrown when the window or its OpenGL context cannot be had; the text says why in one line.
struct DisplayError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The graphics device: the list of render passes and the frames that it makes of them.
///
/// A frame is first built into a draw list, which needs no OpenGL and runs every draw callback, and
/// is then rasterised if anybody is to see it. So a run is the same with and without a display.
class Device {
public:
    struct FrameStats {
        int drawCalls = 0;
        int vertices = 0;
        int triangles = 0;
    };

    /// How many objects of one type the device reaches, and the memory of their pixels.
    struct ObjectCount {
        std::string_view type;
        int count = 0;
        std::size_t bytes = 0;
    };

    /// The display must outlive the device.
    Device(Display& display, Log& log);
    ~Device();

    /// Throws `DisplayError`.
    void openWindow(const std::string& title, PixelSize size);
    PixelSize viewSize() const;
    void setResizeListener(std::function<void(PixelSize)> listener);
    /// Calls the resize listener if the display's size has changed. The frame loop calls it while
    /// no task runs.
    void pollSize();

    /// Makes the layer the last pass, wherever it was. A layer that is destroyed leaves the list.
    void pushRenderPass(Layer& layer);
    void removeRenderPass(const Layer& layer);
    std::vector<Layer*> renderPasses() const;

    /// Of the screen, at the start of each frame.
    void setClearColor(std::optional<Color> color);
    void setBuiltinShader(BuiltinShader kind, std::shared_ptr<Shader> shader);
    /// Sets aside the room that a busy frame of the game needs, so that play never allocates it.
    /// From here on the built-in shaders are trusted to give texture times colour, so that a white
    /// texture need not be sampled and a plain backdrop can be cleared to rather than drawn.
    void initDeviceForZel();
    /// Makes the device's copy of a texture now, if there is a context, not at its first draw.
    void prepare(Texture& texture);

    /// Builds the frame, and shows it on a display that shows frames.
    void drawFrame(double elapsedTime);
    /// Rasterises the frame built last, without running any callback again. Where no frames are
    /// shown, a frame buffer that keeps its content holds only the frames that were captured.
    Result<Image> capture();

    /// The frame built last.
    const DrawList& drawList() const;
    FrameStats frameStats() const;
    /// Layers, props, textures, frame buffers, shaders and materials, then the props of each type
    /// name.
    std::vector<ObjectCount> census() const;

private:
    /// Makes the context current, and the rasteriser if there is none yet.
    Result<> activate();
    Result<> rasterize();

    Display& mDisplay;
    Log& mLog;
    PixelSize mReportedSize;
    std::function<void(PixelSize)> mResizeListener;
    std::vector<Watch<Layer>> mPasses;
    std::optional<Color> mClearColor = kBlack;
    BuiltinShaders mBuiltinShaders;
    std::unique_ptr<FrameBuilder> mBuilder;
    std::unique_ptr<Rasterizer> mRasterizer;
    bool mIsFrameRasterized = false;
};

}  // namespace lumenfold::host
