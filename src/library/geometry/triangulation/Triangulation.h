#pragma once

#include <span>
#include <vector>

#include "library/geometry/Ring.h"

namespace lumenfold::CVCommon {

struct Triangulation {
    std::vector<Vec2> points;
    /// Places in `points`, three for each triangle. Triangles turn either way.
    std::vector<std::size_t> corners;
};

/// Covers a polygon, given as its exterior ring and then its holes, with triangles between its
/// points. A sweep cuts it into pieces that are monotone in y, and each piece is cut with a stack.
/// For n points that takes up to n² steps.
///
/// Rings may run either way and touch each other. A ring without area is skipped. Rings that cross
/// give triangles, but not the right ones.
Triangulation triangulatePolygon(std::span<const Ring> rings);

}  // namespace lumenfold::CVCommon
