// Preloaded into a program, this reports each frame that the program presents. So the game is
// measured as it ships, and by the same means as the empty window.

#include <dlfcn.h>
#include <unistd.h>

#include "game/probe/FrameReport.h"

struct SDL_Window;

extern "C" void SDL_GL_SwapWindow(SDL_Window* window) {
    using namespace lumenfold::bench;
    reinterpret_cast<void (*)(SDL_Window*)>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"))(window);
    const FrameReport report = FrameReport::now();
    [[maybe_unused]] const ssize_t written = write(kReportDescriptor, &report, sizeof report);
}
