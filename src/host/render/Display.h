#pragma once

#include <memory>
#include <string>

#include "base/Result.h"

namespace lumenfold::host {

class OffscreenContext;

struct PixelSize {
    int width = 0;
    int height = 0;

    bool operator==(const PixelSize&) const = default;
};

/// Where frames go, handed to the device from outside.
class Display {
public:
    virtual ~Display() = default;

    virtual Result<> open(const std::string& title, PixelSize size) = 0;
    /// The size now. The device reports its changes to the application.
    virtual PixelSize size() const = 0;

    /// Whether someone sees every frame. If not, a frame is rasterised only when it is captured.
    virtual bool showsFrames() const = 0;
    /// Makes the display's OpenGL context the current one, creating it if need be. Its default
    /// framebuffer has the size of the display.
    virtual Result<> makeCurrent() = 0;
    virtual void present() = 0;
};

/// A display that nobody sees. It touches OpenGL only when a frame is captured.
class OffscreenDisplay final : public Display {
public:
    /// It has this size whatever size it is opened with.
    explicit OffscreenDisplay(PixelSize size = {1280, 720});
    ~OffscreenDisplay() override;

    /// As if the user had resized the window.
    void resize(PixelSize size) { mSize = size; }

    Result<> open(const std::string& title, PixelSize size) override;
    PixelSize size() const override { return mSize; }
    bool showsFrames() const override { return false; }
    Result<> makeCurrent() override;
    void present() override {}

private:
    PixelSize mSize;
    std::unique_ptr<OffscreenContext> mContext;
};

}  // namespace lumenfold::host
