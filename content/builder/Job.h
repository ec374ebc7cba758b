#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/Result.h"
#include "builder/Files.h"

namespace lumenfold::content {

/// One step from source files to files of the distribution. Jobs run side by side and know nothing
/// of each other. The same name, recipe and inputs must always give the same bytes.
struct Job {
    /// Stands for the job in progress lines and errors.
    std::string name;

    /// All besides the inputs that decides the outputs: the version of the rule, which is raised
    /// whenever a change to its code changes them, and any settings.
    std::string recipe;

    /// Every file that the action reads, by its full path below the content sources.
    std::vector<Path> inputs;

    /// Every file that the action writes, relative to the distribution.
    std::vector<Path> outputs;

    /// Writes each output to `folder / output`, whose parent exists. The folder is the job's own
    /// and serves for scratch files too: only the outputs are kept.
    std::function<Result<>(const Path& folder)> action;
};

using Jobs = std::vector<Job>;

}  // namespace lumenfold::content
