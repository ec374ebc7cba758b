#pragma once

#include <optional>

#include "tools/gizmos/BaseGizmo.h"

namespace lumenfold::tools {

/// The rotate gizmo: a ring round each axis. A stroke turns it about the grabbed one.
class RotateGizmo final : public BaseGizmo {
public:
    static constexpr int RADIAL_SLICES = 64;
    /// How near to a ring a stroke must begin, as a share of its radius.
    static constexpr double INTERSECT_RANGE = 1.0 / 12.0;

    /// Of the scales it only matters which are 0. `rotation` is the root's at first, in degrees.
    RotateGizmo(host::Layer& layer, Vec3 axisScales, Vec3 rotation = {});

    bool isActive() const override { return mGrab.has_value(); }
    /// The degrees about the three axes. They stay until the next stroke moves.
    Vec3 getDelta() const override { return _tDelta; }
    void beginStroke(Vec2 pointer) override;
    void updateStroke(Vec2 pointer) override;
    void endStroke() override { mGrab.reset(); }

private:
    struct Grab {
        Axis axis;
        /// From the centre toward where the stroke began, of length 1.
        Vec3 start;
    };

    void _addAxis(Axis axis);
    /// In the space of `_rOrigin`, as are the results of the next two.
    host::Ray _getLocalRay(Vec2 pointer) const;
    /// Where the pointer's ray meets a ring's plane; empty when it runs along that.
    std::optional<Vec3> _getPlanePos(Vec2 pointer, Axis axis) const;
    std::optional<Grab> _getClosestAxis(Vec2 pointer) const;

    std::optional<Grab> mGrab;
    /// The root when the stroke began, without its scale.
    host::Transform _rOrigin;
    Vec3 _tDelta;
};

}  // namespace lumenfold::tools
