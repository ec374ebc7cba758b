#pragma once

#include <vector>

#include "library/geometry/triangulation/Outline.h"

namespace lumenfold::CVCommon {

/// For each corner of an outline, the corners that diagonals join it to.
using Branches = std::vector<std::vector<Outline::Corner>>;

/// The diagonals that cut an outline into pieces which every level line meets in one stretch.
Branches findDiagonals(const Outline& outline);

}  // namespace lumenfold::CVCommon
