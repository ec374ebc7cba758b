#pragma once

#include <string>

#include "host/render/Display.h"

struct SDL_Window;

namespace lumenfold::host {

/// A resizable window on the desktop with an OpenGL 3.3 context. It pumps no events; its size
/// follows the user's resizing as long as someone else does.
class WindowDisplay final : public Display {
public:
    static constexpr PixelSize kMinimumSize{640, 360};

    WindowDisplay() = default;
    WindowDisplay(const WindowDisplay&) = delete;
    WindowDisplay& operator=(const WindowDisplay&) = delete;
    ~WindowDisplay() override;

    /// Opening it again changes its title and its size.
    Result<> open(const std::string& title, PixelSize size) override;
    /// In pixels, which a dense screen has more of than the desktop's units; 0 until it is open.
    PixelSize size() const override;
    bool showsFrames() const override { return mContext != nullptr; }
    Result<> makeCurrent() override;
    /// Doesn't wait for the screen's refresh: the frame loop sets the pace.
    void present() override;

private:
    Result<> create(const std::string& title, PixelSize size);
    void close();

    bool mIsVideoStarted = false;
    SDL_Window* mWindow = nullptr;
    void* mContext = nullptr;
};

}  // namespace lumenfold::host
