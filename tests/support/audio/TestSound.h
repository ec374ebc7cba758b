#pragma once

#include <cstddef>
#include <string_view>

#include "host/audio/EventSystem.h"
#include "host/audio/VirtualSound.h"
#include "support/TestCore.h"
#include "support/audio/Samples.h"

namespace lumenfold::test {

/// The host's sound on a test core of its own, for tests that listen to it.
struct TestSound : TestCore {
    /// The fields of an event through which the section queue has all its filters.
    static constexpr std::string_view kQueueEvent = R"({
        category = "music",
        tremoloRate = 8,
        parameters = {
            lowpass = { lowpass = { 20000, 400 } },
            highpass = { highpass = { 20, 800 } },
            flange = { flange = { 0, 1 } },
            volume = { tremolo = { 0, 1 } },
        },
    })";

    explicit TestSound(std::size_t blockFrames = host::kMaxBlockFrames,
                       const Settings& settings = {})
        : TestCore(settings), sound(core, blockFrames) {}

    /// Loads a project whose group "Test/Group" has these fields, and plays the queue through an
    /// event with all filters. Sound files are looked for in the root.
    void loadEvents(std::string_view fields);

    /// Lets time pass.
    void run(double seconds);
    /// Lets time pass and returns what is heard meanwhile.
    Samples listen(double seconds);

    host::VirtualSound sound;
    host::EventSystem& events = sound.events();
    host::SectionQueue& queue = events.queue();
};

}  // namespace lumenfold::test
