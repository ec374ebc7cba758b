/*
 * Moves the settings into the services and steps them once a frame, background work before the
 * scheduler, so that tasks run after its results are in.
 */
#include "host/core/Core.h"

namespace lumenfold::host {

Core::Core(Clock& clock, Settings settings)
    : clock(clock),
      log(std::move(settings.logSink)),
      environment(std::move(settings.environment)),
      files(std::move(settings.root)),
      random(settings.seed),
      frameLoop(clock) {}

void Core::update(double seconds) {
    if (clock.isVirtual()) {
        worker.finish();
    } else {
        worker.deliver();
    }
    scheduler.advance(seconds);
}

}  // namespace lumenfold::host
