/*
 * Converts a loop from seconds to frames, held within the file.
 */
#include "host/audio/Loop.h"

#include <algorithm>

#include "host/audio/Format.h"

namespace lumenfold::host {

Loop::Frames Loop::within(std::int64_t length, int sampleRate) const {
    const double duration = static_cast<double>(length) / sampleRate;
    const auto frameAt = [&](double seconds) {
        return seconds > 0.0 ? toFrames(std::min(seconds, duration), sampleRate) : 0;
    };
    const Frames frames{frameAt(start), frameAt(end.value_or(duration))};
    // In a file of 96000 frames at 48000 a second, a loop from 1 to 3 seconds becomes 48000 to
    // 96000, and one starting at 2 becomes the whole file.
    return frames.start < frames.end ? frames : Frames{0, length};
}

}  // namespace lumenfold::host
