#include "host/audio/output/DiscardOutput.h"

#include <algorithm>
#include <array>

#include "host/audio/mix/Mixer.h"
#include "host/core/Clock.h"
#include "host/core/FrameLoop.h"

namespace lumenfold::host {
namespace {

void mixInRealTime(const std::stop_token& stop, Mixer& mixer) {
    SystemClock clock;
    std::array<Frame, kMaxBlockFrames> block;
    double deadline = 0.0;
    while (!stop.stop_requested()) {
        mixer.mix(block);
        // After a stall of the whole program the music catches up only as far as the game does.
        deadline =
            std::max(deadline + toSeconds(kMaxBlockFrames), clock.now() - FrameLoop::kMaxFrameTime);
        clock.waitUntil(deadline);
    }
}

}  // namespace

DiscardOutput::DiscardOutput(Mixer& mixer) : mThread(mixInRealTime, std::ref(mixer)) {}

}  // namespace lumenfold::host
