#include "tools/gizmos/AxisGizmo.h"

#include "base/Math.h"

namespace lumenfold::tools {
namespace {

/// The degrees that turn a cone from +y to point along an axis, or against it.
Vec3 coneRotation(Axis axis, bool isPositive) {
    switch (axis) {
        case Axis::X:
            return {0.0, 0.0, isPositive ? -90.0 : 90.0};
        case Axis::Y:
            return {isPositive ? 0.0 : 180.0, 0.0, 0.0};
        case Axis::Z:
            return {isPositive ? 90.0 : -90.0, 0.0, 0.0};
    }
    return {};
}

Vec3 across(Vec3 vector, Vec3 unit) {
    return vector - unit * Math::dot(vector, unit);
}

}  // namespace

AxisGizmo::AxisGizmo(host::Layer& layer, Vec3 axisScales) : BaseGizmo(layer, axisScales) {
    for (const Axis axis : axes()) {
        addAxis(axis);
    }
}

void AxisGizmo::beginStroke(Vec2 pointer) {
    _origin = rProp.location();
    mGrab = _getClosestAxis(pointer);
}

void AxisGizmo::updateStroke(Vec2 pointer) {
    if (const std::optional<double> distance = draggedDistance(pointer)) {
        rProp.setLocation(_origin + getAxisVector(mGrab->axis, *distance));
    }
}

std::unique_ptr<MeshProp> AxisGizmo::makeAxisProp(Axis axis) const {
    std::unique_ptr<MeshProp> line = makeLineProp();
    line->add(axisColor(axis), {Vec3(), getAxisVector(axis, axisScale(axis))});
    return line;
}

std::optional<double> AxisGizmo::draggedDistance(Vec2 pointer) const {
    const auto nearest = mGrab ? _getAxisOffset(pointer, mGrab->axis, _origin) : std::nullopt;
    if (!nearest) {
        return std::nullopt;
    }
    return Math::dot(*nearest, getAxisVector(mGrab->axis)) - mGrab->startOffset;
}

void AxisGizmo::addAxis(Axis axis) {
    _addAxisProp(axis, makeAxisProp(axis));
    MeshProp& cone = _addAxisProp(axis, makeConeProp(axisColor(axis)));
    cone.setLocation(getAxisVector(axis, axisScale(axis)));
    cone.setRotation(coneRotation(axis, axisScale(axis) > 0.0));
}

std::unique_ptr<MeshProp> AxisGizmo::makeConeProp(Color color) {
    const auto rim = [](int slice) {
        const Vec2 point = Vec2::polar(Math::twoPi * slice / CONE_SLICES, CONE_RADIUS);
        return Vec3(point.x, 0.0, point.y);
    };
    auto cone = std::make_unique<MeshProp>(MeshProp::Primitive::Triangles);
    // The base is a fan round the centre, and the side one round the tip.
    for (const double height : {0.0, CONE_HEIGHT}) {
        for (int slice = 0; slice < CONE_SLICES; ++slice) {
            cone->add(color, {rim(slice), rim(slice + 1), Vec3(0.0, height, 0.0)});
        }
    }
    return cone;
}

std::optional<Vec3> AxisGizmo::_getAxisOffset(Vec2 pointer, Axis axis, Vec3 center) const {
    const host::Ray ray = rLayer.windowToRay(pointer);
    const Vec3 start = ray.origin - center;
    const Vec3 sideways = across(ray.direction, getAxisVector(axis));
    const double divisor = Math::dot(sideways, sideways);
    if (divisor <= kNegligible) {
        return std::nullopt;
    }
    return start + ray.direction * (-Math::dot(start, sideways) / divisor);
}

std::optional<AxisGizmo::Grab> AxisGizmo::_getClosestAxis(Vec2 pointer) const {
    std::optional<Grab> best;
    double bestDistance = 0.0;
    for (const Axis axis : axes()) {
        const std::optional<Vec3> nearest = _getAxisOffset(pointer, axis, rProp.location());
        const double length = axisScale(axis) * gizmoScale();
        if (!nearest || length == 0.0) {
            continue;
        }
        const double offset = Math::dot(*nearest, getAxisVector(axis));
        const double axisPos = offset / ((1.0 + CONE_HEIGHT) * length);
        const double distance = Math::length3d(across(*nearest, getAxisVector(axis)));
        if (axisPos >= 0.0 && axisPos <= 1.0 && distance < CONE_RADIUS * std::abs(length) &&
            (!best || distance < bestDistance)) {
            best = {axis, offset};
            bestDistance = distance;
        }
    }
    return best;
}

}  // namespace lumenfold::tools
