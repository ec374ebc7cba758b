#include "host/render/window/WindowDisplay.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include <SDL.h>
#include <fmt/core.h>

namespace lumenfold::host {
namespace {

Failure sdlFailure(std::string_view what) {
    return {fmt::format("{}: {}", what, SDL_GetError())};
}

/// Unless the user names a driver. Left to itself SDL would fall back on one whose windows nobody
/// sees, and would try Wayland where its library can only print a complaint.
void chooseVideoDrivers() {
    const bool mayHaveWayland =
        SDL_getenv("XDG_RUNTIME_DIR") != nullptr || SDL_getenv("WAYLAND_DISPLAY") != nullptr;
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER,
                            mayHaveWayland ? "x11,wayland,kmsdrm" : "x11,kmsdrm", SDL_HINT_DEFAULT);
}

/// Unless the user says otherwise. The software renderer would wake a thread on every core for each
/// frame, which costs more processor time than so many save; since the game waits for its frame
/// before the next pass, it spends least when the renderer works on the game's own thread, which
/// keeps the busiest frame within half of its time. Its shortcut for simple shaders costs
/// more than its usual way for the many small triangles and sprites of the game's frames, and draws
/// small text more softly.
void limitSoftwareRenderer() {
    SDL_setenv("LP_NUM_THREADS", "0", 0);
    SDL_setenv("LP_PERF", "no_linear", 0);
}

void describeContext() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    // Only a frame with a material that tests depth ever touches these.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
}

}  // namespace

WindowDisplay::~WindowDisplay() {
    close();
}

Result<> WindowDisplay::open(const std::string& title, PixelSize size) {
    size = {std::max(size.width, kMinimumSize.width), std::max(size.height, kMinimumSize.height)};
    if (mWindow != nullptr) {
        SDL_SetWindowTitle(mWindow, title.c_str());
        SDL_SetWindowSize(mWindow, size.width, size.height);
        return {};
    }
    Result<> created = create(title, size);
    if (!created) {
        close();
    }
    return created;
}

PixelSize WindowDisplay::size() const {
    PixelSize size;
    if (mWindow != nullptr) {
        SDL_GL_GetDrawableSize(mWindow, &size.width, &size.height);
    }
    return size;
}

Result<> WindowDisplay::makeCurrent() {
    if (mContext == nullptr) {
        return Failure{"The window is not open"};
    }
    if (SDL_GL_MakeCurrent(mWindow, mContext) != 0) {
        return sdlFailure("The window's OpenGL context is lost");
    }
    return {};
}

void WindowDisplay::present() {
    SDL_GL_SwapWindow(mWindow);
}

Result<> WindowDisplay::create(const std::string& title, PixelSize size) {
    // A game in a window has no reason to switch off the desktop's compositor.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    chooseVideoDrivers();
    limitSoftwareRenderer();
    mIsVideoStarted = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (!mIsVideoStarted) {
        return sdlFailure("Cannot open a window without a display");
    }

    describeContext();
    mWindow = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               size.width, size.height,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (mWindow == nullptr) {
        return sdlFailure("Cannot open a window with OpenGL");
    }
    SDL_SetWindowMinimumSize(mWindow, kMinimumSize.width, kMinimumSize.height);

    mContext = SDL_GL_CreateContext(mWindow);
    if (mContext == nullptr) {
        return sdlFailure("Cannot create an OpenGL 3.3 context");
    }
    SDL_GL_SetSwapInterval(0);
    return {};
}

void WindowDisplay::close() {
    if (mContext != nullptr) {
        SDL_GL_DeleteContext(std::exchange(mContext, nullptr));
    }
    if (mWindow != nullptr) {
        SDL_DestroyWindow(std::exchange(mWindow, nullptr));
    }
    if (std::exchange(mIsVideoStarted, false)) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

}  // namespace lumenfold::host
