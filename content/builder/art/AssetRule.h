#pragma once

#include "builder/Job.h"

namespace lumenfold::content {

/// Builds assets/ into Linux/Munged/. `X.svg` becomes the texture `X.png`, which filters linearly
/// unless an `X.png.texparams` lies beside it; any other file is copied.
Result<Jobs> planAssets(const Path& sources);

}  // namespace lumenfold::content
