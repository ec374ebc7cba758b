#pragma once

#include <cstdint>
#include <string>

#include "base/Log.h"
#include "base/Random.h"
#include "host/core/Application.h"
#include "host/core/Clock.h"
#include "host/core/Environment.h"
#include "host/core/Files.h"
#include "host/core/FrameLoop.h"
#include "host/core/Profiler.h"
#include "host/core/Scheduler.h"
#include "host/core/Worker.h"

namespace lumenfold::host {

/// The services that every program of ours stands on. Whoever assembles a program owns one and
/// hands each module the members that it needs.
struct Core {
    struct Settings {
        /// The folder of the distribution.
        std::string root;
        Environment environment;
        std::uint64_t seed = 1;
        Log::Sink logSink = Log::toStandardError;
    };

    Core(Clock& clock, Settings settings);

    /// Delivers what the background work has finished, then lets the tasks take their turns.
    /// On a virtual clock all background work counts as finished.
    void update(double seconds);

    Clock& clock;
    Log log;
    Environment environment;
    Files files;
    /// The program's shared generator.
    Random random;
    Application application;
    Profiler profiler;
    FrameLoop frameLoop;
    Worker worker;
    Scheduler scheduler;
};

}  // namespace lumenfold::host
