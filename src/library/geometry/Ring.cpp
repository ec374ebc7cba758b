/*
 * Converts rings between document values and vectors, and answers geometric questions about
 * points, segments and rings. The ring tests walk the edges through edgeEndingAt, which also
 * yields the closing edge. Comparisons are exact, with no tolerance.
 */
#include "library/geometry/Ring.h"

#include "base/Math.h"

namespace lumenfold::CVCommon {

Vec2 readPoint(const Value& point) {
    return {point[1].numberOr(0.0), point[2].numberOr(0.0)};
}

Ring readRing(const Value& points) {
    Ring ring;
    for (const Value& point : points.items()) {
        ring.push_back(readPoint(point));
    }
    return ring;
}

Value writePoint(Vec2 point) {
    return Value::list({point.x, point.y});
}

Value writeRing(const Ring& ring) {
    Value points = Value::newTable();
    for (const Vec2 point : ring) {
        points.append(writePoint(point));
    }
    return points;
}

Segment edgeEndingAt(const Ring& ring, std::size_t point) {
    // The ring must have a point at this place; an empty one has no last point to start from.
    return {point == 0 ? ring.back() : ring[point - 1], ring[point]};
}

bool contains(const Ring& ring, Vec2 point) {
    if (ring.size() < 3) {
        return false;
    }
    bool isInside = false;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const auto [p, q] = edgeEndingAt(ring, i);
        // An edge counts only if exactly one end is above the point, so a ray through a corner
        // doesn't count a passing outline twice, and a level edge never leads to a division by
        // zero.
        if ((p.y > point.y) != (q.y > point.y) &&
            point.x < (p.x - q.x) * (point.y - q.y) / (p.y - q.y) + q.x) {
            isInside = !isInside;
        }
    }
    return isInside;
}

bool liesOn(Segment segment, Vec2 point) {
    const Vec2 toStart = segment.from - point;
    const Vec2 toEnd = segment.to - point;
    // On the segment's line, the dot product is negative between the ends, zero at an end and
    // positive beyond.
    return Math::cross(toStart, toEnd) == 0.0 && Math::dot(toStart, toEnd) <= 0.0;
}

bool liesOn(const Ring& ring, Vec2 point) {
    for (std::size_t i = 0; i < ring.size(); ++i) {
        if (liesOn(edgeEndingAt(ring, i), point)) {
            return true;
        }
    }
    return false;
}

bool crosses(Segment a, Segment b) {
    const Vec2 alongA = a.to - a.from;
    const Vec2 alongB = b.to - b.from;
    const double divisor = Math::cross(alongA, alongB);
    if (divisor == 0.0) {
        return false;
    }
    // For (0, 0) to (2, 2) and (0, 2) to (2, 0) the divisor is -8 and both shares are -4 / -8 =
    // 0.5, so they cross halfway.
    const double shareOfA = Math::cross(alongB, a.from - b.from) / divisor;
    const double shareOfB = Math::cross(alongA, a.from - b.from) / divisor;
    return shareOfA > 0.0 && shareOfA < 1.0 && shareOfB > 0.0 && shareOfB < 1.0;
}

double distanceSquared(Segment segment, Vec2 point) {
    const Vec2 along = segment.to - segment.from;
    const double lengthSquared = Math::lengthSquared(along);
    // A segment of no length counts as its start, which also avoids 0 / 0.
    const double share = lengthSquared == 0.0
                             ? 0.0
                             : Math::pinPct(Math::dot(point - segment.from, along) / lengthSquared);
    return Math::distance2DSquared(segment.from + along * share, point);
}

}  // namespace lumenfold::CVCommon
