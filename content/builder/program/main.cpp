#include <cstdio>
#include <cstdlib>
#include <thread>

#include <fmt/core.h>

#include "builder/Builder.h"
#include "builder/Rules.h"

namespace lumenfold::content {
namespace {

void printLine(const std::string& line) {
    std::puts(line.c_str());
    std::fflush(stdout);
}

/// The builder's own files lie beside the distribution, which holds nothing but the game.
Builder::Settings settingsFor(const Path& sources, const Path& distribution) {
    const Path beside = (std::filesystem::absolute(distribution) / "..").lexically_normal();
    const char* cache = std::getenv("LUMENFOLD_CONTENT_CACHE");
    return {.sources = sources,
            .distribution = distribution,
            .manifest = beside / "content-manifest.txt",
            .cache = cache && *cache ? Path(cache) : beside / "content-cache",
            .threads = std::thread::hardware_concurrency(),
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
