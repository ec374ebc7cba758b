#pragma once

#include "builder/Job.h"

namespace lumenfold::content {

/// Builds patterns/: every pattern of every file there becomes `Data/Patterns/NAME.txt`.
Result<Jobs> planPatterns(const Path& sources);

}  // namespace lumenfold::content
