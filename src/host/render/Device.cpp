/*
 * Turns render passes into frames. `drawFrame` has the `FrameBuilder` fill a draw list in either
 * case, but rasterises and presents it just on a display that shows frames. The list outlives the
 * frame, so `capture`, `frameStats` and `census` work from the last one built. The rasteriser
 * comes into being at the first successful `activate`, once the display's context is current.
 */
#include "host/render/Device.h"

#include "host/render/draw/Census.h"
#include "host/render/draw/FrameBuilder.h"
#include "host/render/gl/Rasterizer.h"

namespace lumenfold::host {
namespace {

void throwOnFailure(const Result<>& result) {
    if (!result) {
        throw DisplayError(result.reason());
    }
}

}  // namespace

Device::Device(Display& display, Log& log)
    : mDisplay(display),
      mLog(log),
      mReportedSize(display.size()),
      mBuilder(std::make_unique<FrameBuilder>()) {}

Device::~Device() {
    // The rasteriser must delete its objects from its own context, not from another device's.
    if (mRasterizer) {
        static_cast<void>(mDisplay.makeCurrent());
    }
}

void Device::openWindow(const std::string& title, PixelSize size) {
    throwOnFailure(mDisplay.open(title, size));
    // The size is read back rather than assumed; recording it here keeps the next `pollSize` from
    // announcing it as a resize.
    mReportedSize = mDisplay.size();
}

PixelSize Device::viewSize() const {
    return mReportedSize;
}

void Device::setResizeListener(std::function<void(PixelSize)> listener) {
    mResizeListener = std::move(listener);
}

void Device::pollSize() {
    const PixelSize size = mDisplay.size();
    // An empty size is ignored, so the last usable one stays in force and the listener isn't
    // called.
    if (size == mReportedSize || size.width <= 0 || size.height <= 0) {
        return;
    }
    mReportedSize = size;
    if (mResizeListener) {
        mResizeListener(size);
    }
}

void Device::pushRenderPass(Layer& layer) {
    // Taking the layer out first keeps it in the list once; pushing it again moves it to the end.
    removeRenderPass(layer);
    mPasses.emplace_back(&layer);
}

void Device::removeRenderPass(const Layer& layer) {
    // Entries whose layer is gone are swept out along the way.
    std::erase_if(mPasses, [&layer](const auto& pass) { return !pass || pass.get() == &layer; });
}

std::vector<Layer*> Device::renderPasses() const {
    std::vector<Layer*> layers;
    for (const Watch<Layer>& pass : mPasses) {
        if (pass) {
            layers.push_back(pass.get());
        }
    }
    return layers;
}

void Device::setClearColor(std::optional<Color> color) {
    mClearColor = color;
}

void Device::setBuiltinShader(BuiltinShader kind, std::shared_ptr<Shader> shader) {
    mBuiltinShaders.at(static_cast<std::size_t>(kind)) = std::move(shader);
}

void Device::initDeviceForZel() {
    mBuilder->prepareForPlay();
}

void Device::prepare(Texture& texture) {
    // A failed activation is passed over here, where `drawFrame` would throw.
    if (mDisplay.showsFrames() && activate()) {
        mRasterizer->prepare(texture);
    }
}

void Device::drawFrame(double elapsedTime) {
    mBuilder->build(mPasses, {mReportedSize, mClearColor}, elapsedTime);
    // Cleared before rasterising, so that the first drawing of the new list goes to all targets.
    mIsFrameRasterized = false;
    if (mDisplay.showsFrames()) {
        throwOnFailure(rasterize());
        mDisplay.present();
    }
}

Result<Image> Device::capture() {
    const PixelSize size = mBuilder->list().screen.size;
    if (size == PixelSize{}) {
        return Failure{"no frame has been drawn yet"};
    }
    if (size != mDisplay.size()) {
        return Failure{"the display has been resized since the last frame"};
    }
    // Draws the kept list again, which also serves a display that shows no frames, where
    // `drawFrame` left the rasterising out.
    if (const Result<> drawn = rasterize(); !drawn) {
        return drawn.failure();
    }
    return Rasterizer::readScreen(size);
}

const DrawList& Device::drawList() const {
    return mBuilder->list();
}

Device::FrameStats Device::frameStats() const {
    const DrawList& list = drawList();
    std::size_t indexCount = 0;
    for (const DrawCall& call : list.calls) {
        indexCount += call.indexCount;
    }
    return {.drawCalls = static_cast<int>(list.calls.size()),
            .vertices = static_cast<int>(list.vertices.size()),
            .triangles = static_cast<int>(indexCount / 3)};
}

std::vector<Device::ObjectCount> Device::census() const {
    return takeCensus(renderPasses(), mBuilder->list(), mBuiltinShaders);
}

Result<> Device::activate() {
    Result<> current = mDisplay.makeCurrent();
    if (current && !mRasterizer) {
        using enum TextureStore::Originals;
        // Whether the originals are freed or kept is decided once, from what the display says at
        // this moment.
        mRasterizer = std::make_unique<Rasterizer>(mBuiltinShaders,
                                                   mDisplay.showsFrames() ? Free : Keep, mLog);
    }
    return current;
}

Result<> Device::rasterize() {
    Result<> active = activate();
    if (active) {
        // A frame buffer that keeps its content must not receive the same frame twice.
        mRasterizer->draw(mBuilder->list(), mIsFrameRasterized ? Rasterizer::Targets::ScreenOnly
                                                               : Rasterizer::Targets::All);
        // A second call for the same list, such as a capture after a shown frame, thus draws to
        // the screen alone.
        mIsFrameRasterized = true;
    }
    return active;
}

}  // namespace lumenfold::host
