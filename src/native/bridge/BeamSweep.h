#pragma once

#include "base/Vec2.h"

namespace lumenfold::native {

struct Circle {
    Vec2 center;
    double radius = 0.0;
};

struct Segment {
    Vec2 a;
    Vec2 b;

    /// The two ends may coincide.
    double distanceTo(Vec2 point) const;
};

/// The region that a beam covers while its two ends travel round a ring, each along the shorter
/// arc and at a steady rate. Ends that rest, or that lie on one point, are no special case.
class BeamSweep {
public:
    BeamSweep() = default;
    BeamSweep(Circle ring, Segment from, Segment to);

    /// The beam on its way, from 0 at the start to 1 at the end.
    Segment at(double progress) const;

    /// Whether the beam touches `target` at any moment. Only a graze shallower than a thousandth of
    /// the ring's radius can go unnoticed, and none at the start or the end.
    bool touches(Circle target) const;

private:
    /// The way of one end, in polar coordinates about the ring's centre.
    struct Arc {
        double angle = 0.0;
        double turn = 0.0;
        double startRadius = 0.0;
        double endRadius = 0.0;

        static Arc between(Vec2 from, Vec2 to);
        Vec2 at(double progress) const;
        /// No less than the distance travelled per unit of progress, anywhere on the way.
        double topSpeed() const;
    };

    Circle mRing;
    Segment mFrom;
    Segment mTo;
    Arc mArcA;
    Arc mArcB;
};

}  // namespace lumenfold::native
