#pragma once

#include <span>
#include <vector>

#include "library/geometry/Ring.h"

namespace lumenfold::CVCommon {

/// The rings of one polygon, linked for cutting. Its corners are numbered from the lowest to the
/// highest, and of two at one height the left one is the lower: as if the plane were tilted a
/// little, so that no edge is level. Comparing two numbers thus tells which corner is below.
class Outline {
public:
    using Corner = std::size_t;

    /// The exterior ring, then the holes. Repeated points, spikes and rings without area are left
    /// out, and the holes go with their exterior.
    explicit Outline(std::span<const Ring> rings);

    std::size_t size() const { return mNodes.size(); }

    /// As it was given.
    Vec2 point(Corner corner) const { return mNodes[corner].point; }
    /// For all decisions: where rings touch, a hair away from the point, so that they don't.
    Vec2 position(Corner corner) const { return mNodes[corner].position; }

    /// The neighbours on the way round the ring that keeps the polygon's inside on the right.
    Corner next(Corner corner) const { return mNodes[corner].next; }
    Corner previous(Corner corner) const { return mNodes[corner].previous; }

    /// Positive when the way through the three corners turns left, and 0 when it is straight.
    double turn(Corner from, Corner through, Corner to) const;

private:
    struct Node {
        Vec2 point;
        Vec2 position;
        Corner next = 0;
        Corner previous = 0;
    };

    void addRing(const Ring& ring, bool isHole);
    void separateRings();
    void numberFromBelow();

    std::vector<Node> mNodes;
};

}  // namespace lumenfold::CVCommon
