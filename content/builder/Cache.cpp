/*
 * Keeps the outputs of jobs in folders named by a hash of what goes into them. `keyOf` makes that
 * name from the job's description and the contents of its inputs. `Cache::obtain` locks the folder
 * of a key and runs the job there if any output is missing.
 */
#include "builder/Cache.h"

#include <algorithm>

#include <fmt/core.h>

#include "builder/FileLock.h"
#include "builder/Hash.h"

namespace lumenfold::content {
namespace {

namespace fs = std::filesystem;

bool holdsOutputs(const Path& folder, const Job& job) {
    return std::all_of(job.outputs.begin(), job.outputs.end(),
                       [&](const Path& output) { return fs::is_regular_file(folder / output); });
}

/// Runs a job in `workshop` and moves its outputs to `entry`, each whole or not at all.
Result<> run(const Job& job, const Path& workshop, const Path& entry) {
    for (const Path& output : job.outputs) {
        fs::create_directories((workshop / output).parent_path());
    }
    if (auto done = job.action(workshop); !done) {
        return done;
    }
    for (const Path& output : job.outputs) {
        // Outputs moved before this failure stay in the entry, but `holdsOutputs` asks for all of
        // them, so the next call runs the job again.
        if (!fs::is_regular_file(workshop / output)) {
            return Failure{fmt::format("{} was not written", output.string())};
        }
        fs::create_directories((entry / output).parent_path());
        // The workshop lies inside the entry, so the rename stays within one folder tree and needs
        // no copying.
        fs::rename(workshop / output, entry / output);
    }
    return {};
}

}  // namespace

Result<std::string> keyOf(const Job& job, const Path& sources) {
    std::string summary = fmt::format("{}\n{}\n", job.name, job.recipe);
    for (const Path& output : job.outputs) {
        summary += fmt::format("out {}\n", output.string());
    }
    for (const Path& input : job.inputs) {
        const auto bytes = readFile(input);
        if (!bytes) {
            return bytes.failure();
        }
        // Inputs count in the order of the list, so the same files in another order give another
        // key.
        summary +=
            fmt::format("in {} {}\n", hashOf(*bytes), input.lexically_relative(sources).string());
    }
    return hashOf(summary);
}

// Made absolute so that a later change of the working directory doesn't move the cache.
Cache::Cache(Path folder) : mFolder(fs::absolute(folder)) {}

Result<Path> Cache::obtain(const Job& job, const std::string& key) const {
    const Path entry = mFolder / key;
    fs::create_directories(entry);
    const FileLock lock(entry / ".lock");
    // Checked with the lock held, so a caller that waited for another's run finds the outputs
    // here.
    if (holdsOutputs(entry, job)) {
        return entry;
    }

    // A builder that was interrupted may have left its workshop behind.
    const Path workshop = entry / ".workshop";
    fs::remove_all(workshop);
    const auto done = run(job, workshop, entry);
    // Before the outcome is looked at, so that a failed job leaves no scratch files either.
    fs::remove_all(workshop);
    if (!done) {
        return done.failure();
    }
    return entry;
}

}  // namespace lumenfold::content
