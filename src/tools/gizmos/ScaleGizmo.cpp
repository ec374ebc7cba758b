#include "tools/gizmos/ScaleGizmo.h"

#include "base/Math.h"

namespace lumenfold::tools {
namespace {

constexpr Color kCenterColor{1.0, 1.0, 0.0};

/// The bits of a corner's number are its sides in x, y and z.
constexpr std::array<std::array<unsigned, 4>, 6> kCubeFaces{
    {{0, 1, 3, 2}, {4, 5, 7, 6}, {0, 4, 6, 2}, {1, 5, 7, 3}, {0, 1, 5, 4}, {2, 3, 7, 6}}};

Vec3 cubeCorner(unsigned number) {
    const auto side = [&](unsigned bit) { return (number & bit) != 0 ? 1.0 : -1.0; };
    return Vec3(side(1), side(2), side(4)) * ScaleGizmo::CUBE_HALF_WIDTH;
}

}  // namespace

ScaleGizmo::ScaleGizmo(host::Layer& layer, Vec3 axisScales)
    : AxisGizmo(layer, axisScales, WithoutArrows{}) {
    for (const Axis axis : axes()) {
        _addAxisProp(axis, makeCubeProp(axisColor(axis)));
        _addAxisProp(axis, makeAxisProp(axis));
        _setScale(axis, kUnscaled);
    }
    _addProp(makeCubeProp(kCenterColor));
}

void ScaleGizmo::beginStroke(Vec2 pointer) {
    AxisGizmo::beginStroke(pointer);
    _bScaleAll = mGrab && std::abs(mGrab->startOffset) < gizmoScale() * CUBE_HALF_WIDTH;
}

void ScaleGizmo::updateStroke(Vec2 pointer) {
    const std::optional<double> delta = mGrab ? stretch(pointer) : std::nullopt;
    if (!delta || gizmoScale() == 0.0) {
        return;
    }
    const double factor = (gizmoScale() + *delta) / gizmoScale();
    const Vec3 affected = _bScaleAll ? kUnscaled : getAxisVector(mGrab->axis);
    _tDelta = kUnscaled - affected + affected * factor;
    for (const Axis axis : axes()) {
        if (_bScaleAll || axis == mGrab->axis) {
            _setScale(axis, _tDelta);
        }
    }
}

void ScaleGizmo::endStroke() {
    for (const Axis axis : axes()) {
        _setScale(axis, kUnscaled);
    }
    AxisGizmo::endStroke();
}

std::unique_ptr<MeshProp> ScaleGizmo::makeCubeProp(Color color) {
    auto cube = std::make_unique<MeshProp>(MeshProp::Primitive::Triangles);
    for (const auto& [a, b, c, d] : kCubeFaces) {
        cube->add(color, {cubeCorner(a), cubeCorner(b), cubeCorner(c)});
        cube->add(color, {cubeCorner(a), cubeCorner(c), cubeCorner(d)});
    }
    return cube;
}

std::optional<double> ScaleGizmo::stretch(Vec2 pointer) const {
    if (_bScaleAll) {
        const double pixels = pointer.x - rLayer.worldToWindow(_origin).x;
        return std::isfinite(pixels) ? std::optional(pixels * gizmoScale() / PIXEL_HEIGHT)
                                     : std::nullopt;
    }
    const std::optional<double> distance = draggedDistance(pointer);
    return distance ? std::optional(axisScale(mGrab->axis) * *distance) : std::nullopt;
}

void ScaleGizmo::_setScale(Axis axis, Vec3 factors) {
    const double factor = Math::dot(factors, getAxisVector(axis));
    MeshProp& cube = *axisProps(axis).front();
    MeshProp& line = *axisProps(axis).back();
    cube.setLocation(getAxisVector(axis, factor * axisScale(axis)));
    line.setScale(factors);
}

}  // namespace lumenfold::tools
