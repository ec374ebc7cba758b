/*
 * Answers hit tests and validity checks by walking the rings of a frame's geometry. They read the
 * document as it stands, so a change must already be in it to be judged, for instance through
 * `setPoint`. `isPolygonValid` joins the tests of a ring's points and segments, and
 * `isNestingValid` covers the containment that these cannot show, so a changed ring needs both.
 */
#include <algorithm>

#include "base/Math.h"
#include "library/geometry/Geo.h"

namespace lumenfold::CVCommon {
namespace {

/// The best of a measure that is taken at every point of a geometry, counted from 0 in its ring.
template <typename Measure>
std::optional<Geo::Hit> findClosest(const Geo& geo, int frame, Measure measure) {
    std::optional<Geo::Hit> best;
    for (const PointIndex address : geo.rings(frame)) {
        const Ring ring = geo.getRing(address);
        for (std::size_t i = 0; i < ring.size(); ++i) {
            const double distanceSquared = measure(ring, i);
            // The strict comparison lets the earlier of two equal hits stand.
            if (!best || distanceSquared < best->distanceSquared) {
                best = {address.withPoint(static_cast<int>(i) + 1), distanceSquared};
            }
        }
    }
    return best;
}

}  // namespace

std::optional<int> Geo::findPolygon(int frame, Vec2 point) const {
    for (const PointIndex ring : rings(frame)) {
        // Holes are passed over here, since `polygonContains` already takes them into account.
        if (ring.ring == 0 && polygonContains(ring, point)) {
            return ring.polygon;
        }
    }
    return std::nullopt;
}

std::optional<PointIndex> Geo::findNegativePolygon(int frame, Vec2 point) const {
    for (const PointIndex ring : rings(frame)) {
        if (ring.ring != 0 && contains(getRing(ring), point)) {
            return ring;
        }
    }
    return std::nullopt;
}

std::optional<Geo::Hit> Geo::closestPoint(int frame, Vec2 point) const {
    return findClosest(*this, frame, [&](const Ring& ring, std::size_t i) {
        return Math::distance2DSquared(ring[i], point);
    });
}

std::optional<Geo::Hit> Geo::closestSegment(int frame, Vec2 point) const {
    std::optional<Hit> hit = findClosest(*this, frame, [&](const Ring& ring, std::size_t i) {
        return distanceSquared(edgeEndingAt(ring, i), point);
    });
    if (hit) {
        // The measure was taken of the edge that ends at the point, but a segment is addressed by
        // its start. In a ring of 4, a hit on the edge ending at point 1 becomes point 4.
        hit->pointIndex = neighbor(hit->pointIndex, -1);
    }
    return hit;
}

bool Geo::isPointValid(PointIndex pointIndex, bool bCheckSegments) const {
    // The segment that ends at the point is addressed by the previous point, the one that starts
    // there by the point itself.
    if (bCheckSegments &&
        !(isSegmentValid(neighbor(pointIndex, -1)) && isSegmentValid(pointIndex))) {
        return false;
    }
    const Vec2 point = getPoint(pointIndex);
    for (const PointIndex other : rings(pointIndex.frame)) {
        // The point's own polygon is left out, as its outline is what the point belongs to. Its
        // holes are tested below.
        if (other.ring == 0 && other.polygon != pointIndex.polygon &&
            polygonContains(other, point)) {
            return false;
        }
    }
    return !otherHoleContains(pointIndex, point) &&
           (pointIndex.ring == 0 || contains(getRing(pointIndex.withRing(0)), point));
}

bool Geo::isSegmentValid(PointIndex pointIndex) const {
    const PointIndex end = neighbor(pointIndex, 1);
    const Segment segment{getPoint(pointIndex), getPoint(end)};
    for (const PointIndex address : rings(pointIndex.frame)) {
        const Ring ring = getRing(address);
        for (std::size_t i = 0; i < ring.size(); ++i) {
            const PointIndex edgeEnd = address.withPoint(static_cast<int>(i) + 1);
            // The segment itself and the two edges that share an end with it are left out. For the
            // segment from point 2 to 3 of a ring of 5, these are the edges ending at 2, 3 and 4.
            const bool isNeighbor =
                edgeEnd == pointIndex || edgeEnd == end || neighbor(edgeEnd, -1) == end;
            if (!isNeighbor && crosses(segment, edgeEndingAt(ring, i))) {
                return false;
            }
        }
    }
    return true;
}

bool Geo::isPolygonValid(PointIndex ring) const {
    for (int point = 1; point <= pointCount(ring); ++point) {
        // Points are tested without their segments, because the loop reaches every segment of the
        // ring once by itself.
        if (!isPointValid(ring.withPoint(point)) || !isSegmentValid(ring.withPoint(point))) {
            return false;
        }
    }
    return true;
}

bool Geo::enclosesAnother(PointIndex ring) const {
    const auto isWithin = [this](PointIndex inner, PointIndex outer) {
        const Ring outline = getRing(outer);
        // `all_of` is true of an empty ring, hence the count. Points on the outline count as
        // within, so a ring that coincides with the outer one is enclosed too.
        return pointCount(inner) > 0 && std::ranges::all_of(getRing(inner), [&](Vec2 point) {
                   return contains(outline, point) || liesOn(outline, point);
               });
    };
    const std::vector<PointIndex> all = rings(ring.frame);
    return std::ranges::any_of(all, [&](PointIndex other) {
        if (other.polygon == ring.polygon) {
            // An exterior is meant to surround its own holes, so within one polygon only a hole
            // around a sibling hole counts.
            return ring.ring != 0 && other.ring != 0 && other.ring != ring.ring &&
                   isWithin(other, ring);
        }
        // Another polygon may lie in a hole of this one, which is no part of it.
        return other.ring == 0 && isWithin(other, ring) &&
               std::ranges::none_of(all, [&](PointIndex hole) {
                   // If the ring is itself a hole, it is among the holes tried here, so a polygon
                   // lying in it is not counted.
                   return hole.polygon == ring.polygon && hole.ring != 0 && isWithin(other, hole);
               });
    });
}

bool Geo::isNestingValid(PointIndex ring) const {
    const PointIndex exterior = ring.withRing(0);
    // The second test looks at the whole polygon again. If a hole spans 2 to 6 with another
    // polygon from 3 to 5 in it, and its far side moves to 4, that polygon is no longer within the
    // hole and counts as enclosed by the exterior.
    if (ring.ring != 0) {
        // A hole that shrinks can strand a polygon that lay in it in solid area.
        return !enclosesAnother(ring) && !enclosesAnother(exterior);
    }
    const Ring outline = getRing(exterior);
    const auto isInside = [&](Vec2 point) { return contains(outline, point); };
    for (int hole = 1; hole <= std::ssize(holes(exterior).items()); ++hole) {
        // Decided by `contains` alone, without the `liesOn` that `enclosesAnother` adds for points
        // on an outline.
        if (!std::ranges::all_of(getRing(exterior.withRing(hole)), isInside)) {
            return false;
        }
    }
    return !enclosesAnother(exterior);
}

bool Geo::polygonContains(PointIndex polygon, Vec2 point) const {
    const PointIndex exterior = polygon.withRing(0);
    // The address is that of ring 0, so no hole is exempt from the test.
    return contains(getRing(exterior), point) && !otherHoleContains(exterior, point);
}

bool Geo::otherHoleContains(PointIndex ring, Vec2 point) const {
    for (int hole = 1; hole <= std::ssize(holes(ring).items()); ++hole) {
        if (hole != ring.ring && contains(getRing(ring.withRing(hole)), point)) {
            return true;
        }
    }
    return false;
}

}  // namespace lumenfold::CVCommon
