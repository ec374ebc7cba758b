#pragma once

#include <vector>

#include "base/Value.h"
#include "base/Vec2.h"

namespace lumenfold::CVCommon {

/// The points of a closed outline: the last one is joined to the first.
using Ring = std::vector<Vec2>;

struct Segment {
    Vec2 from;
    Vec2 to;
};

// In a document a point is a list of two numbers, and a ring a list of points.
Vec2 readPoint(const Value& point);
Ring readRing(const Value& points);
Value writePoint(Vec2 point);
Value writeRing(const Ring& ring);

/// The edge that ends at a point, counted from 0. The first is the one that closes the ring.
Segment edgeEndingAt(const Ring& ring, std::size_t point);

/// By the even-odd rule. A ring of fewer than three points contains nothing.
bool contains(const Ring& ring, Vec2 point);

/// Whether the point lies exactly on the segment, its ends included.
bool liesOn(Segment segment, Vec2 point);
bool liesOn(const Ring& ring, Vec2 point);

/// Segments that only touch at an end, or run along each other, do not cross.
bool crosses(Segment a, Segment b);

double distanceSquared(Segment segment, Vec2 point);

}  // namespace lumenfold::CVCommon
