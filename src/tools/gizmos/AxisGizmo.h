#pragma once

#include <optional>

#include "tools/gizmos/BaseGizmo.h"

namespace lumenfold::tools {

/// The move gizmo: an arrow for each axis. A stroke slides it along the grabbed one.
class AxisGizmo : public BaseGizmo {
public:
    // In gizmo units. The radius is also how near to an axis a stroke must begin.
    static constexpr double CONE_HEIGHT = 1.0 / 3.0;
    static constexpr double CONE_RADIUS = 1.0 / 12.0;
    static constexpr int CONE_SLICES = 12;

    /// The scales are the lengths of the arrows; a negative one points down its axis.
    AxisGizmo(host::Layer& layer, Vec3 axisScales);

    bool isActive() const override { return mGrab.has_value(); }
    /// In world units.
    Vec3 getDelta() const override { return rProp.location() - _origin; }
    void beginStroke(Vec2 pointer) override;
    void updateStroke(Vec2 pointer) override;
    void endStroke() override { mGrab.reset(); }

protected:
    struct Grab {
        Axis axis;
        /// From the centre along the axis, in world units.
        double startOffset;
    };

    /// For a gizmo that makes other handles.
    struct WithoutArrows {};
    AxisGizmo(host::Layer& layer, Vec3 axisScales, WithoutArrows) : BaseGizmo(layer, axisScales) {}

    std::unique_ptr<MeshProp> makeAxisProp(Axis axis) const;
    /// How far the pointer has come along the grabbed axis; empty when its ray runs along that.
    std::optional<double> draggedDistance(Vec2 pointer) const;

    std::optional<Grab> mGrab;
    /// The centre when the stroke began.
    Vec3 _origin;

private:
    void addAxis(Axis axis);
    static std::unique_ptr<MeshProp> makeConeProp(Color color);
    /// The point of the pointer's ray that is nearest to the axis through `center`, from there.
    std::optional<Vec3> _getAxisOffset(Vec2 pointer, Axis axis, Vec3 center) const;
    std::optional<Grab> _getClosestAxis(Vec2 pointer) const;
};

}  // namespace lumenfold::tools
