#pragma once

#include <functional>
#include <string>
#include <vector>

#include "builder/Cache.h"
#include "builder/Job.h"
#include "builder/Manifest.h"

namespace lumenfold::content {

/// Brings a distribution up to date with a list of jobs.
class Builder {
public:
    struct Settings {
        Path sources;
        Path distribution;
        Path manifest;
        Path cache;
        unsigned threads = 1;
        /// Gets a line for each finished job, from one thread at a time.
        std::function<void(const std::string& line)> progress;
    };

    explicit Builder(Settings settings);

    /// Starts the jobs whose outputs are missing or out of date in the order given, and removes the
    /// outputs of jobs that are no more. A job that fails doesn't stop the others; the failure has
    /// a line for each. Builders of the same distribution take turns.
    Result<> build(const Jobs& jobs) const;

private:
    /// A job that has to be done in this build, and how it went.
    struct Step {
        const Job* job;
        std::string key;
        Result<> outcome;
    };

    Result<> update(const Jobs& jobs) const;
    void removeStaleOutputs(const Jobs& jobs, Manifest& manifest) const;
    Result<std::vector<Step>> findSteps(const Jobs& jobs, const Manifest& manifest) const;
    void runSteps(std::vector<Step>& steps) const;
    Result<> install(const Step& step) const;

    Settings mSettings;
    Cache mCache;
};

}  // namespace lumenfold::content
