#pragma once

#include <string>

#include "builder/Job.h"

namespace lumenfold::content {

/// The hash of a job's name, recipe, outputs and inputs. Inputs count by their bytes and by their
/// place below `sources`, so the key is the same in every checkout.
Result<std::string> keyOf(const Job& job, const Path& sources);

/// The outputs of finished jobs, in a folder for each key. Any number of threads and builders may
/// use one cache at once, and it may be deleted whenever none does.
class Cache {
public:
    explicit Cache(Path folder);

    /// The folder that holds the job's outputs. Runs the job unless they are there already; of
    /// several who ask at once, one runs it and the others wait.
    Result<Path> obtain(const Job& job, const std::string& key) const;

private:
    Path mFolder;
};

}  // namespace lumenfold::content
