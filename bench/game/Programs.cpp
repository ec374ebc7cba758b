/*
 * Runs the empty window and the game as child processes with the frame probe preloaded, and
 * derives their figures from the reports that come back through a pipe. Each program first runs
 * for 150 frames, for its cost and peak memory. Then both are started repeatedly for one frame,
 * with the driver's shader cache on and afterwards off. A completed run ends its child before the
 * next begins.
 */
#include "game/Programs.h"

#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <tuple>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/TempFolder.h"

namespace lumenfold::bench {
namespace {

constexpr int kStarts = 9;

enum class ShaderCache { On, Off };

struct Run {
    double startTime = 0.0;
    std::vector<FrameReport> frames;
    long peakMemory = 0;
};

[[noreturn]] void become(const char* program, int reports, const std::string& documents,
                         ShaderCache cache) {
    dup2(reports, kReportDescriptor);
    const int nothing = open("/dev/null", O_RDWR);
    dup2(nothing, STDIN_FILENO);
    dup2(nothing, STDERR_FILENO);
    setenv("LD_PRELOAD", LUMENFOLD_FRAME_PROBE, 1);
    setenv("XDG_DATA_HOME", documents.c_str(), 1);
    if (cache == ShaderCache::Off) {
        setenv("MESA_SHADER_CACHE_DISABLE", "true", 1);
    }
    // execl returns only if it fails. _exit then ends the child without flushing buffers or
    // running exit handlers copied from the parent.
    execl(program, program, nullptr);
    _exit(EXIT_FAILURE);
}

/// Ends the program when it has presented that many frames.
Run run(const char* program, int frameCount, ShaderCache cache) {
    const test::TempFolder documents;
    std::array<int, 2> ends{};
    const double start = secondsOn(CLOCK_MONOTONIC);
    const pid_t child = pipe(ends.data()) == 0 ? fork() : -1;
    if (child < 0) {
        throw std::runtime_error("no process can be made");
    }
    if (child == 0) {
        become(program, ends[1], documents.path(), cache);
    }
    // If the parent kept this end open, read() would wait forever after the child's death instead
    // of reporting the end of the pipe.
    close(ends[1]);

    Run run;
    for (FrameReport report; std::ssize(run.frames) < frameCount;) {
        if (read(ends[0], &report, sizeof report) != sizeof report) {
            throw std::runtime_error(std::string(program) + " has ended; start it to see why");
        }
        run.frames.push_back(report);
    }
    run.startTime = run.frames.front().realTime - start;
    // Read while the child still lives, since its memory figures go when it exits.
    run.peakMemory = peakResidentMemory(std::to_string(child));
    kill(child, SIGTERM);
    // Reaps the child, so that it neither stays as a zombie nor overlaps the next start.
    waitpid(child, nullptr, 0);
    close(ends[0]);
    return run;
}

/// Of the empty window and of the game.
std::pair<double, double> medianStartTimes(ShaderCache cache) {
    std::vector<double> empty;
    std::vector<double> game;
    for (int start = 0; start < kStarts; ++start) {
        empty.push_back(run(LUMENFOLD_EMPTY_WINDOW, 1, cache).startTime);
        game.push_back(run(LUMENFOLD_GAME, 1, cache).startTime);
    }
    // With nine starts the median is the fifth smallest time: ceil(4.5) = 5.
    return {percentile(empty, 0.5), percentile(game, 0.5)};
}

ProgramFigures measureFirstSeconds(const char* program) {
    const Run first = run(program, kMomentPasses, ShaderCache::On);
    return {.cost = FrameCost::between(first.frames), .peakMemory = first.peakMemory};
}

}  // namespace

Programs measurePrograms() {
    Programs programs{measureFirstSeconds(LUMENFOLD_EMPTY_WINDOW),
                      measureFirstSeconds(LUMENFOLD_GAME)};
    auto& [empty, game] = programs;
    std::tie(empty.startTime, game.startTime) = medianStartTimes(ShaderCache::On);
    std::tie(empty.coldStartTime, game.coldStartTime) = medianStartTimes(ShaderCache::Off);
    return programs;
}

}  // namespace lumenfold::bench
