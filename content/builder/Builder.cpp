/*
 * Brings a distribution in line with a list of jobs by comparing each job's key with the one that
 * the manifest holds for its outputs. `build` first refuses jobs that share an output. Under a
 * file lock, `update` then removes outputs that no job makes, finds the jobs to do, runs them on
 * worker threads and records the keys of those that succeeded. The manifest is written both before
 * and after the work, so a build that breaks off is taken up again by the next one.
 */
#include "builder/Builder.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <set>
#include <thread>

#include <fmt/format.h>

#include "builder/FileLock.h"

namespace lumenfold::content {
namespace {

namespace fs = std::filesystem;

/// Stands in the manifest for an output that may be there but is not known to be good.
constexpr const char* kUnfinished = "unfinished";

/// Turns what the file system throws into a failure.
Result<> guarded(const std::function<Result<>()>& operation) {
    try {
        return operation();
    } catch (const std::exception& error) {
        return Failure{error.what()};
    }
}

Result<> checkOutputsDiffer(const Jobs& jobs) {
    std::map<Path, const Job*> makers;
    for (const Job& job : jobs) {
        for (const Path& output : job.outputs) {
            // `emplace` leaves an existing entry alone, so `maker` is the first job with this
            // output. A job that lists the same output twice fails too, and is named twice.
            if (const auto [maker, isNew] = makers.emplace(output, &job); !isNew) {
                return Failure{fmt::format("{} and {} both make {}", maker->second->name, job.name,
                                           output.string())};
            }
        }
    }
    return {};
}

void record(Manifest& manifest, const Job& job, const std::string& key) {
    for (const Path& output : job.outputs) {
        manifest[output] = key;
    }
}

}  // namespace

Builder::Builder(Settings settings) : mSettings(std::move(settings)), mCache(mSettings.cache) {}

Result<> Builder::build(const Jobs& jobs) const {
    if (auto checked = checkOutputsDiffer(jobs); !checked) {
        return checked;
    }
    return guarded([&] { return update(jobs); });
}

Result<> Builder::update(const Jobs& jobs) const {
    fs::create_directories(mSettings.distribution);
    // The lock has a file of its own because each write replaces the manifest by a rename: a lock
    // on the old file would not hold up a builder that opens the new one.
    const FileLock lock(withSuffix(mSettings.manifest, ".lock"));

    Manifest manifest = readManifest(mSettings.manifest);
    removeStaleOutputs(jobs, manifest);
    auto steps = findSteps(jobs, manifest);
    // Leaving here keeps the old manifest on disk, with the entries of stale files that are
    // already gone. The next build drops them then, as removing a missing file is no error.
    if (!steps) {
        return steps.failure();
    }

    // Written ahead, so that a build that is interrupted leaves no output with a wrong key.
    for (const Step& step : *steps) {
        // No key equals this word, so the next build does these jobs again unless the end of this
        // one records their keys. The outputs stay listed meanwhile and can still be removed as
        // stale.
        record(manifest, *step.job, kUnfinished);
    }
    if (auto written = writeManifest(mSettings.manifest, manifest); !written) {
        return written;
    }

    // Returns only when all workers have ended, so the outcomes can be read below without a lock.
    runSteps(*steps);

    std::vector<std::string> errors;
    for (const Step& step : *steps) {
        if (step.outcome) {
            record(manifest, *step.job, step.key);
        } else {
            errors.push_back(fmt::format("{}: {}", step.job->name, step.outcome.reason()));
        }
    }
    // Added to the errors and not returned at once, so that the failures of jobs are still
    // reported.
    if (const auto written = writeManifest(mSettings.manifest, manifest); !written) {
        errors.push_back(written.reason());
    }
    if (!errors.empty()) {
        return Failure{fmt::format("{}", fmt::join(errors, "\n"))};
    }
    return {};
}

void Builder::removeStaleOutputs(const Jobs& jobs, Manifest& manifest) const {
    std::set<Path> wanted;
    for (const Job& job : jobs) {
        wanted.insert(job.outputs.begin(), job.outputs.end());
    }
    std::erase_if(manifest, [&](const auto& entry) {
        if (wanted.contains(entry.first)) {
            return false;
        }
        // The file goes, and then its folders, up to the first that holds something else.
        std::error_code notEmpty;
        // For "a/b/c.txt" this removes the file, then "a/b", then "a". Removing a folder that
        // isn't empty sets the error and ends the loop. The paths are relative, so they run out
        // before the distribution folder itself is reached.
        for (Path path = entry.first; !path.empty() && !notEmpty; path = path.parent_path()) {
            fs::remove(mSettings.distribution / path, notEmpty);
        }
        return true;
    });
}

Result<std::vector<Builder::Step>> Builder::findSteps(const Jobs& jobs,
                                                      const Manifest& manifest) const {
    std::vector<Step> steps;
    for (const Job& job : jobs) {
        const auto key = keyOf(job, mSettings.sources);
        // An input that can't be read ends the build before any job has run, unlike a job that
        // fails later.
        if (!key) {
            return Failure{fmt::format("{}: {}", job.name, key.reason())};
        }
        const auto isCurrent = [&](const Path& output) {
            const auto entry = manifest.find(output);
            return entry != manifest.end() && entry->second == *key &&
                   fs::exists(mSettings.distribution / output);
        };
        // One output that is missing or has another key is enough to do the whole job again. A job
        // without outputs counts as current and is never run.
        if (!std::all_of(job.outputs.begin(), job.outputs.end(), isCurrent)) {
            // The step only points to the job, so `jobs` must outlive the steps.
            steps.push_back({.job = &job, .key = *key});
        }
    }
    return steps;
}

void Builder::runSteps(std::vector<Step>& steps) const {
    std::atomic<std::size_t> next = 0;
    std::mutex progressMutex;
    std::size_t finished = 0;

    const auto work = [&] {
        // Each `next++` hands out an index once, so no two workers share a step and the steps need
        // no lock. With three steps and two workers, the workers stop on drawing 3 and 4.
        for (std::size_t index = next++; index < steps.size(); index = next++) {
            Step& step = steps[index];
            // An exception that left a worker's thread would end the program, so it becomes the
            // outcome of the step.
            step.outcome = guarded([&] { return install(step); });

            // Taken only after the work, so that jobs run side by side. It guards `finished` and
            // keeps the progress calls apart.
            const std::scoped_lock lock(progressMutex);
            mSettings.progress(fmt::format("[{}/{}] {}{}", ++finished, steps.size(), step.job->name,
                                           step.outcome ? "" : " FAILED"));
        }
    };
    // With no worker at all the steps would never run, hence at least one. The threads join when
    // the vector is destroyed, which comes before the counter and the mutex they use, as it is
    // declared after them.
    std::vector<std::jthread> workers(std::max(mSettings.threads, 1U));
    for (std::jthread& worker : workers) {
        worker = std::jthread(work);
    }
}

Result<> Builder::install(const Step& step) const {
    const auto entry = mCache.obtain(*step.job, step.key);
    if (!entry) {
        return entry.failure();
    }
    for (const Path& output : step.job->outputs) {
        // Through a rename, since a running game may be reading the file.
        const Path target = mSettings.distribution / output;
        const Path temporary = withSuffix(target, ".new");
        fs::create_directories(target.parent_path());
        // Copied and not moved, because the cache keeps its entry for later builds. An interrupted
        // build may have left a temporary file, so an existing one is overwritten.
        fs::copy_file(*entry / output, temporary, fs::copy_options::overwrite_existing);
        fs::rename(temporary, target);
    }
    return {};
}

}  // namespace lumenfold::content
