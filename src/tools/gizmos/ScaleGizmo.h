#pragma once

#include "tools/gizmos/AxisGizmo.h"

namespace lumenfold::tools {

/// The scale gizmo: a cube at the end of each axis scales along it, and the one in the centre
/// scales all together, by the pointer's distance to the right.
class ScaleGizmo final : public AxisGizmo {
public:
    /// In gizmo units.
    static constexpr double CUBE_HALF_WIDTH = 1.0 / 12.0;

    ScaleGizmo(host::Layer& layer, Vec3 axisScales);

    /// The three factors. They stay until the next stroke moves.
    Vec3 getDelta() const override { return _tDelta; }
    void beginStroke(Vec2 pointer) override;
    void updateStroke(Vec2 pointer) override;
    /// Puts the handles back at rest.
    void endStroke() override;

private:
    static constexpr Vec3 kUnscaled{1.0, 1.0, 1.0};

    static std::unique_ptr<MeshProp> makeCubeProp(Color color);
    /// How much longer than one gizmo unit the stroke makes the handle, in world units.
    std::optional<double> stretch(Vec2 pointer) const;
    void _setScale(Axis axis, Vec3 factors);

    bool _bScaleAll = false;
    Vec3 _tDelta = kUnscaled;
};

}  // namespace lumenfold::tools
