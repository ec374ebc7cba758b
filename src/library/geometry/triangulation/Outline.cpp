#include "library/geometry/triangulation/Outline.h"

#include <algorithm>
#include <numeric>
#include <tuple>

#include "base/Math.h"

namespace lumenfold::CVCommon {
namespace {

// A touching corner moves by up to this many steps along each axis. A step is a power of two, so
// that the turns between whole-numbered points are still computed exactly.
constexpr double kNudgeSteps = 64.0;
constexpr double kNudgeStep = 0x1p-20;

/// Without the points at which the ring stands still or turns straight back.
Ring withoutSpikes(Ring ring) {
    for (std::size_t i = 0; ring.size() >= 3 && i < ring.size();) {
        const Vec2 back = edgeEndingAt(ring, i).from - ring[i];
        const Vec2 ahead = ring[(i + 1) % ring.size()] - ring[i];
        if (Math::cross(back, ahead) == 0.0 && Math::dot(back, ahead) >= 0.0) {
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
            i = 0;
        } else {
            ++i;
        }
    }
    return ring;
}

/// Twice the area; positive for a ring that runs clockwise with y upward.
double winding(const Ring& ring) {
    double sum = 0.0;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const auto [from, to] = edgeEndingAt(ring, i);
        sum += (to.x - from.x) * (to.y + from.y);
    }
    return sum;
}

Vec2 leftOf(Vec2 direction) {
    return Math::normalize({-direction.y, direction.x});
}

}  // namespace

Outline::Outline(std::span<const Ring> rings) {
    for (const Ring& given : rings) {
        const bool isHole = &given != rings.data();
        const Ring ring = withoutSpikes(given);
        if (ring.size() >= 3 && std::isnormal(winding(ring))) {
            addRing(ring, isHole);
        } else if (!isHole) {
            return;
        }
    }
    separateRings();
    numberFromBelow();
}

double Outline::turn(Corner from, Corner through, Corner to) const {
    return Math::cross(position(to) - position(through), position(from) - position(through));
}

void Outline::addRing(const Ring& ring, bool isHole) {
    const bool hasInsideOnRight = (winding(ring) > 0.0) != isHole;
    const Corner first = size();
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const Corner after = first + (i + 1) % ring.size();
        const Corner before = first + (i + ring.size() - 1) % ring.size();
        mNodes.push_back({.point = ring[i],
                          .position = ring[i],
                          .next = hasInsideOnRight ? after : before,
                          .previous = hasInsideOnRight ? before : after});
    }
}

/// A corner that lies on another edge moves away from the inside, which opens a gap there. The
/// triangles that fill the gap have no area between the real points.
void Outline::separateRings() {
    for (Corner corner = 0; corner < size(); ++corner) {
        const Vec2 here = point(corner);
        bool touches = false;
        for (Corner edge = 0; edge < size() && !touches; ++edge) {
            touches = edge != corner && next(edge) != corner &&
                      liesOn(Segment{point(edge), point(next(edge))}, here);
        }
        if (touches) {
            const Vec2 steps =
                kNudgeSteps * Math::normalize(leftOf(here - point(previous(corner))) +
                                              leftOf(point(next(corner)) - here));
            if (std::isfinite(steps.x + steps.y)) {
                mNodes[corner].position +=
                    Vec2{std::round(steps.x), std::round(steps.y)} * kNudgeStep;
            }
        }
    }
}

void Outline::numberFromBelow() {
    std::vector<Corner> order(size());
    std::iota(order.begin(), order.end(), Corner{0});
    std::ranges::sort(order, {}, [this](Corner corner) {
        return std::tuple(position(corner).y, position(corner).x, corner);
    });
    std::vector<Corner> rank(size());
    for (Corner place = 0; place < size(); ++place) {
        rank[order[place]] = place;
    }
    std::vector<Node> sorted;
    sorted.reserve(order.size());
    for (const Corner corner : order) {
        sorted.push_back(
            {point(corner), position(corner), rank[next(corner)], rank[previous(corner)]});
    }
    mNodes = std::move(sorted);
}

}  // namespace lumenfold::CVCommon
