#include "host/Host.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "host/input/DesktopInput.h"

namespace lumenfold::host {
namespace {

/// Has large blocks mapped apart, so that they go back to the system when freed. Left to itself the
/// allocator raises that bound as such blocks come and go, and keeps decoded pictures and the
/// software renderer's compilations in a heap that it can't shrink: some 10 MiB in play.
void returnLargeBlocksWhenFreed() {
#ifdef __GLIBC__
    constexpr int kLargeBlock = 128 * 1024;
    // Once for the process, whose every host wants it.
    [[maybe_unused]] static const int isSet = mallopt(M_MMAP_THRESHOLD, kLargeBlock);
#endif
}

}  // namespace

Host::Host(Clock& clock, Display& display, Core::Settings settings)
    : core(clock, std::move(settings)), device(display, core.log) {
    returnLargeBlocksWhenFreed();
}

void Host::runFrame(double seconds) {
    device.pollSize();
    core.update(seconds);
    if (core.application.onFrame) {
        core.application.onFrame(seconds);
    }
    device.drawFrame(core.scheduler.elapsedTime());
    input.keyboard.endFrame();
}

void Host::pressBack() {
    if (core.application.onBackButton && !core.application.onBackButton()) {
        core.frameLoop.requestQuit();
    }
}

void Host::runOnDesktop(const std::function<void()>& beforeFrame) {
    DesktopInput desktopInput(input, core.log);
    while (!core.frameLoop.isQuitRequested()) {
        const double seconds = core.frameLoop.waitForFrame();
        const DesktopInput::Requests requests = desktopInput.poll(seconds);
        if (requests.quit) {
            core.frameLoop.requestQuit();
        } else if (requests.back) {
            pressBack();
        }
        beforeFrame();
        if (!core.frameLoop.isQuitRequested()) {
            runFrame(seconds);
        }
    }
    if (core.application.onFinalize) {
        core.application.onFinalize();
    }
}

}  // namespace lumenfold::host
