#include "tools/gizmos/BaseGizmo.h"

#include "base/Math.h"

namespace lumenfold::tools {

Vec3 BaseGizmo::getAxisVector(Axis axis, double value) {
    return {axis == Axis::X ? value : 0.0, axis == Axis::Y ? value : 0.0,
            axis == Axis::Z ? value : 0.0};
}

void BaseGizmo::destroy() {
    for (const std::unique_ptr<MeshProp>& prop : tProps) {
        rLayer.removeProp(*prop);
    }
}

void BaseGizmo::updateScale(const host::Camera& camera, double viewportWidth,
                            double viewportHeight) {
    if (viewportWidth <= 0.0 || viewportHeight <= 0.0) {
        return;
    }
    const Vec3 toGizmo = rProp.location() - camera.location();
    const Vec3 viewAxis = camera.modelToWorld({0.0, 0.0, 1.0}) - camera.location();
    const double distance = Math::length3d(viewAxis * Math::dot(toGizmo, viewAxis));
    const double targetRatio = PIXEL_HEIGHT / (viewportHeight * 0.5);
    const double hExtent = std::tan(Math::toRadians(camera.fieldOfView) * 0.5);
    const double vExtent = hExtent * viewportHeight / viewportWidth;
    _gizmoScale = targetRatio * distance * vExtent;
    rProp.setScale(_gizmoScale, _gizmoScale, _gizmoScale);
}

Color BaseGizmo::axisColor(Axis axis) {
    const Vec3 unit = getAxisVector(axis);
    return {unit.x, unit.y, unit.z};
}

std::unique_ptr<MeshProp> BaseGizmo::makeLineProp() {
    auto prop = std::make_unique<MeshProp>(MeshProp::Primitive::Lines);
    prop->setBounds(Box{{-1.0, -1.0, -1.0}, {1.0, 1.0, 1.0}});
    return prop;
}

double BaseGizmo::axisScale(Axis axis) const {
    return Math::dot(tAxisScales, getAxisVector(axis));
}

std::vector<Axis> BaseGizmo::axes() const {
    std::vector<Axis> present(kAxes.begin(), kAxes.end());
    std::erase_if(present, [this](Axis axis) { return axisScale(axis) == 0.0; });
    return present;
}

MeshProp& BaseGizmo::_addProp(std::unique_ptr<MeshProp> prop) {
    prop->setParent(&rProp);
    rLayer.insertProp(*prop);
    return *tProps.emplace_back(std::move(prop));
}

MeshProp& BaseGizmo::_addAxisProp(Axis axis, std::unique_ptr<MeshProp> prop) {
    tAxisProps.at(static_cast<std::size_t>(axis)).push_back(prop.get());
    return _addProp(std::move(prop));
}

const std::vector<MeshProp*>& BaseGizmo::axisProps(Axis axis) const {
    return tAxisProps.at(static_cast<std::size_t>(axis));
}

}  // namespace lumenfold::tools
