/*
 * Loads a one-group project and plays it on a clock that the test moves, optionally recording the
 * output.
 */
#include "support/audio/TestSound.h"

#include <fmt/core.h>

namespace lumenfold::test {

void TestSound::loadEvents(std::string_view fields) {
    write("Test.fev",
          fmt::format("return {{ name = 'Test', groups = {{ Group = {{ Queue = {}, {} }} }} }}",
                      kQueueEvent, fields));
    // The order matters: a group comes from a loaded project, and the queue is bound from a loaded
    // group.
    events.init();
    events.loadProject("Test.fev");
    events.loadGroup("Test/Group");
    events.bindQueue("Test/Group/Queue");
    queue.initFilters();
}

void TestSound::run(double seconds) {
    clock.waitUntil(clock.now() + seconds);
    sound.update();
}

Samples TestSound::listen(double seconds) {
    Samples heard;
    sound.setTap([&heard](std::span<const host::Frame> block) {
        heard.insert(heard.end(), block.begin(), block.end());
    });
    run(seconds);
    // The tap refers to the local heard, so it must be gone before this returns.
    sound.setTap(nullptr);
    return heard;
}

}  // namespace lumenfold::test
