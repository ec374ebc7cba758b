#pragma once

#include "builder/Job.h"

namespace lumenfold::content {

/// Looks through the content sources and names the jobs that they call for, without doing any.
using Rule = Result<Jobs> (*)(const Path& sources);

/// The jobs of all rules.
Result<Jobs> planJobs(const Path& sources);

/// A job that copies a source file as it is.
Job copyJob(const Path& input, const Path& output);

}  // namespace lumenfold::content
