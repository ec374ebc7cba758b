/*
 * Builds the content of a sources folder for a distribution folder, both named on the command
 * line. The jobs are planned first, and the builder starts only if planning succeeded. A failure
 * of either step reaches `main` as one reason, printed to stderr with a failing exit status.
 */
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include <fmt/core.h>
#include <sched.h>

#include "builder/Builder.h"
#include "builder/Rules.h"

namespace lumenfold::content {
namespace {

void printLine(const std::string& line) {
    std::puts(line.c_str());
    std::fflush(stdout);
}

/// The cores that this process may run on, which a build held to some of them counts too.
unsigned usableCores() {
    cpu_set_t cores;
    if (sched_getaffinity(0, sizeof(cores), &cores) == 0 && CPU_COUNT(&cores) > 0) {
        return static_cast<unsigned>(CPU_COUNT(&cores));
    }
    // `hardware_concurrency` may return 0 when it cannot tell, and the build needs at least one
    // thread.
    return std::max(std::thread::hardware_concurrency(), 1U);
}

/// The builder's own files lie beside the distribution, which holds nothing but the game.
Builder::Settings settingsFor(const Path& sources, const Path& distribution) {
    // Going up by ".." copes with a trailing slash, which `parent_path` would not: "/work/out" and
    // "/work/out/" both give "/work/".
    const Path beside = (std::filesystem::absolute(distribution) / "..").lexically_normal();
    // A variable that is set but empty counts as unset.
    const char* cache = std::getenv("LUMENFOLD_CONTENT_CACHE");
    return {.sources = sources,
            .distribution = distribution,
            .manifest = beside / "content-manifest.txt",
            .cache = cache && *cache ? Path(cache) : beside / "content-cache",
            .threads = usableCores(),
            .progress = printLine};
}

Result<> buildContent(const Path& sources, const Path& distribution) {
    const auto jobs = planJobs(sources);
    if (!jobs) {
        return jobs.failure();
    }
    return Builder(settingsFor(sources, distribution)).build(*jobs);
}

}  // namespace
}  // namespace lumenfold::content

int main(int argc, char** argv) {
    if (argc != 3) {
        fmt::print(stderr, "usage: BuildContent SOURCES DISTRIBUTION\n");
        return EXIT_FAILURE;
    }
    const auto built =
        lumenfold::content::buildContent(std::filesystem::absolute(argv[1]), argv[2]);
    if (!built) {
        fmt::print(stderr, "The content could not be built.\n{}\n", built.reason());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
