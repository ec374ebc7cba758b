#include "host/Host.h"

#include "host/input/DesktopInput.h"

namespace lumenfold::host {

Host::Host(Clock& clock, Display& display, Core::Settings settings)
    : core(clock, std::move(settings)), device(display, core.log) {}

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
