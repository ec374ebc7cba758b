#include "tools/gizmos/RotateGizmo.h"

#include "base/Math.h"

namespace lumenfold::tools {
namespace {

Vec3 ringPoint(Axis axis, int slice) {
    const auto [cosine, sine] = Vec2::polar(Math::twoPi * slice / RotateGizmo::RADIAL_SLICES);
    switch (axis) {
        case Axis::X:
            return {0.0, cosine, sine};
        case Axis::Y:
            return {cosine, 0.0, sine};
        case Axis::Z:
            return {cosine, sine, 0.0};
    }
    return {};
}

}  // namespace

RotateGizmo::RotateGizmo(host::Layer& layer, Vec3 axisScales, Vec3 rotation)
    : BaseGizmo(layer, axisScales) {
    rProp.setRotation(rotation);
    for (const Axis axis : axes()) {
        _addAxis(axis);
    }
}

void RotateGizmo::beginStroke(Vec2 pointer) {
    _rOrigin.setLocation(rProp.location());
    _rOrigin.setRotation(rProp.rotation());
    mGrab = _getClosestAxis(pointer);
}

void RotateGizmo::updateStroke(Vec2 pointer) {
    const std::optional<Vec3> inPlane = mGrab ? _getPlanePos(pointer, mGrab->axis) : std::nullopt;
    if (!inPlane || Math::dot(*inPlane, *inPlane) <= kNegligible * gizmoScale() * gizmoScale()) {
        return;
    }
    const double sine = Math::dot(Math::cross(mGrab->start, *inPlane), getAxisVector(mGrab->axis));
    const double angle = std::atan2(sine, Math::dot(mGrab->start, *inPlane));
    _tDelta = getAxisVector(mGrab->axis, Math::toDegrees(angle));
    rProp.setRotation(_rOrigin.rotation() + _tDelta);
}

void RotateGizmo::_addAxis(Axis axis) {
    MeshProp& ring = _addProp(makeLineProp());
    for (int slice = 0; slice < RADIAL_SLICES; ++slice) {
        ring.add(axisColor(axis), {ringPoint(axis, slice), ringPoint(axis, slice + 1)});
    }
}

host::Ray RotateGizmo::_getLocalRay(Vec2 pointer) const {
    const host::Ray ray = rLayer.windowToRay(pointer);
    const host::Matrix toLocal = _rOrigin.localToWorld().inverse();
    return {toLocal.transformPoint(ray.origin), toLocal.transformVector(ray.direction)};
}

std::optional<Vec3> RotateGizmo::_getPlanePos(Vec2 pointer, Axis axis) const {
    const host::Ray ray = _getLocalRay(pointer);
    const Vec3 normal = getAxisVector(axis);
    const double divisor = Math::dot(normal, ray.direction);
    if (std::abs(divisor) <= kNegligible) {
        return std::nullopt;
    }
    return ray.origin + ray.direction * (-Math::dot(normal, ray.origin) / divisor);
}

std::optional<RotateGizmo::Grab> RotateGizmo::_getClosestAxis(Vec2 pointer) const {
    std::optional<Grab> best;
    double bestOffset = INTERSECT_RANGE;
    for (const Axis axis : axes()) {
        const std::optional<Vec3> inPlane = _getPlanePos(pointer, axis);
        if (!inPlane || gizmoScale() == 0.0) {
            continue;
        }
        const auto [direction, radius] = Math::normalize3DGetLength(*inPlane);
        if (const double offset = std::abs(1.0 - radius / gizmoScale()); offset < bestOffset) {
            best = {axis, direction};
            bestOffset = offset;
        }
    }
    return best;
}

}  // namespace lumenfold::tools
