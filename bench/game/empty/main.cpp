// What the game is measured against: its window, cleared 30 times a second until it is closed.

#include <cstdlib>

#include <SDL.h>
#include <epoxy/gl.h>

#include "base/Log.h"
#include "host/core/FrameLoop.h"
#include "host/render/window/WindowDisplay.h"

int main() {
    using namespace lumenfold;
    host::WindowDisplay window;
    if (const Result<> opened = window.open("empty", {1280, 720}); !opened) {
        Log::toStandardError(opened.reason());
        return EXIT_FAILURE;
    }
    host::SystemClock clock;
    host::FrameLoop loop(clock);
    loop.setStep(1.0 / 30.0);
    while (SDL_QuitRequested() == SDL_FALSE) {
        loop.waitForFrame();
        glClear(GL_COLOR_BUFFER_BIT);
        window.present();
    }
    return EXIT_SUCCESS;
}
