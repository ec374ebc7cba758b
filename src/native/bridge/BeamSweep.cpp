#include "native/bridge/BeamSweep.h"

#include <algorithm>
#include <cmath>

#include "base/Math.h"

namespace lumenfold::native {
namespace {

/// The shortest stride of the search, as a share of the beam's way. It bounds the work for a
/// target that the beam slides along, and a note is some fifty times as wide.
constexpr double kMinStride = 0.0005;

}  // namespace

double Segment::distanceTo(Vec2 point) const {
    const Vec2 span = b - a;
    const double lengthSquared = Math::lengthSquared(span);
    const double along =
        lengthSquared > 0.0 ? Math::pinPct(Math::dot(point - a, span) / lengthSquared) : 0.0;
    return Math::distance2D(point, a + span * along);
}

BeamSweep::Arc BeamSweep::Arc::between(Vec2 from, Vec2 to) {
    // The centre has no direction of its own: the way from it or to it is straight.
    const double startAngle = (from == Vec2{} ? to : from).angle();
    const double endAngle = (to == Vec2{} ? from : to).angle();
    return {.angle = startAngle,
            .turn = std::remainder(endAngle - startAngle, Math::twoPi),
            .startRadius = Math::length(from),
            .endRadius = Math::length(to)};
}

Vec2 BeamSweep::Arc::at(double progress) const {
    return Vec2::polar(angle + turn * progress, Math::lerp(startRadius, endRadius, progress));
}

double BeamSweep::Arc::topSpeed() const {
    return std::abs(turn) * std::max(startRadius, endRadius) + std::abs(endRadius - startRadius);
}

BeamSweep::BeamSweep(Circle ring, Segment from, Segment to)
    : mRing(ring),
      mFrom(from),
      mTo(to),
      mArcA(Arc::between(from.a - ring.center, to.a - ring.center)),
      mArcB(Arc::between(from.b - ring.center, to.b - ring.center)) {}

Segment BeamSweep::at(double progress) const {
    if (progress <= 0.0) {
        return mFrom;
    }
    if (progress >= 1.0) {
        return mTo;
    }
    return {mRing.center + mArcA.at(progress), mRing.center + mArcB.at(progress)};
}

bool BeamSweep::touches(Circle target) const {
    if (mTo.distanceTo(target.center) <= target.radius) {
        return true;
    }
    const double speed = std::max(mArcA.topSpeed(), mArcB.topSpeed());
    const bool outside =
        Math::distance2D(target.center, mRing.center) > mRing.radius + target.radius;
    if (speed == 0.0 || outside) {
        return false;
    }

    // No point of the beam is faster than its faster end, so the beam cannot reach the target
    // before that end has travelled the gap between them: the search strides that far at once.
    for (double progress = 0.0; progress < 1.0;) {
        const double gap = at(progress).distanceTo(target.center) - target.radius;
        if (gap <= 0.0) {
            return true;
        }
        progress += std::max(kMinStride, gap / speed);
    }
    return false;
}

}  // namespace lumenfold::native
