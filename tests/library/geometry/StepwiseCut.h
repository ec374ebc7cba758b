#pragma once

#include <span>
#include <vector>

#include "library/geometry/Ring.h"

namespace lumenfold::test {

/// The cut that the mesh format defines, taken step by step as its definition words them, with no
/// care for points at one height: records keyed by ring and place, winding flags, a sweep over an
/// edge list, walks by angle and a stack for each piece. Where no two points of a polygon share a
/// height, the cutter must give these very triangles, corner for corner and in this order.
std::vector<CVCommon::Ring> cutStepwise(std::span<const CVCommon::Ring> rings);

}  // namespace lumenfold::test
