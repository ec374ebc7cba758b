/*
 * Shows one frame of the geometry in layers: the reference sheet, the generated mesh, and an
 * outline with a round handle at each point. The two overlays are children of the sheet's prop and
 * so share its placement, which `rayToUV` undoes to turn a window position into geometry
 * coordinates. Nothing follows the geometry by itself: after a change the owner calls `rebuild`
 * for the outline and `refreshMesh` for the mesh.
 */
#include "tools/geoedit/GeoView.h"

#include "base/Math.h"

namespace lumenfold::tools {
namespace {

using CVCommon::PointIndex;

constexpr Color kExteriorColor{0.0, 1.0, 0.0};
constexpr Color kHoleColor{0.0, 0.0, 1.0};
constexpr Color kErrorColor{1.0, 0.0, 0.0};
constexpr Color kMeshColor{0.3, 0.3, 0.3, 0.3};

Vec3 handleCorner(Vec2 center, int slice) {
    // The corner after the last slice is a full turn, which closes the circle.
    const double angle = Math::twoPi * slice / GeoView::POINT_HANDLE_SLICES;
    return {center + Vec2::polar(angle, GeoView::kHandleRadius), 0.0};
}

}  // namespace

GeoView::GeoView(const host::Viewport& viewport)
    : rDebugProp(MeshProp::Primitive::Lines),
      rMeshProp(MeshProp::Primitive::Triangles, kMeshColor) {
    rLayer.viewport = &viewport;
    // The layer keeps the address of a member, so a view has to stay where it was constructed.
    rLayer.camera = &rCamera;
    rLayer.insertProp(rGeoProp);
    for (MeshProp* overlay : {&rDebugProp, &rMeshProp}) {
        overlay->setParent(&rGeoProp);
        rLayer.insertProp(*overlay);
    }
}

void GeoView::focusCamera(const Rect& rect) {
    const double aspect = rLayer.viewport->size.x / rLayer.viewport->size.y;
    // The width that also fits the height: at an aspect of 2, a rectangle of 100 by 80 needs
    // max(100, 160) = 160.
    double width = std::max(std::abs(rect.width()), std::abs(rect.height()) * aspect);
    // Catches zero, infinity and NaN, from which no usable distance would follow.
    if (!std::isnormal(width)) {
        width = CVCommon::Geo::kDefaultRect.width();
    }
    const double distance = rCamera.focalLength(width);
    rCamera.setLocation(rect.center(), distance);
    // The geometry is flat, and must lie between the planes whatever its size.
    rCamera.nearPlane = distance * 0.5;
    rCamera.farPlane = distance * 2.0;
}

void GeoView::rebuild(const CVCommon::Geo& geo, const ErrorMarks& marks) {
    const auto colorOf = [&](PointIndex point) {
        const Color ringColor = point.ring == 0 ? kExteriorColor : kHoleColor;
        return marks.isErrorPoint(point) ? kErrorColor : ringColor;
    };
    rDebugProp.meshDeck.mesh = {};
    for (const PointIndex ring : geo.rings(frame())) {
        for (int position = 1; position <= std::ssize(geo.polygon(ring).items()); ++position) {
            const PointIndex point = ring.withPoint(position);
            // Each point draws the segment that leads to it from its neighbour. The ends are added
            // singly because each has its own color, so an invalid point reddens only its end.
            for (const PointIndex end : {geo.neighbor(point, -1), point}) {
                rDebugProp.add(colorOf(end), {Vec3(geo.getPoint(end), 0.0)});
            }
            const Vec2 center = geo.getPoint(point);
            for (int slice = 0; slice < POINT_HANDLE_SLICES; ++slice) {
                rDebugProp.add(colorOf(point),
                               {handleCorner(center, slice), handleCorner(center, slice + 1)});
            }
        }
    }
    rDebugProp.setBounds(rGeoProp.bounds());
}

void GeoView::refreshMesh(const CVCommon::Geo& geo) {
    const auto [first, last] = geo.getIndexRange(frame());
    rMeshProp.meshDeck.mesh = geo.createBuffers();
    // The range counts from 1 and includes its last index, so 7 to 12 becomes a start of 6 and a
    // count of 6. The buffers are made without regard to the frame; this entry picks its part.
    rMeshProp.meshDeck.entries = {{.firstIndex = first - 1, .indexCount = last - first + 1}};
    rMeshProp.setBounds(rGeoProp.bounds());
}

void GeoView::showMesh(bool isShown) {
    isShown ? rLayer.insertProp(rMeshProp) : rLayer.removeProp(rMeshProp);
}

Vec2 GeoView::rayToUV(Vec2 windowPoint) const {
    const host::Ray ray = rLayer.windowToRay(windowPoint);
    const host::Matrix toModel = rGeoProp.localToWorld().inverse();
    const Vec3 origin = toModel.transformPoint(ray.origin);
    const Vec3 direction = toModel.transformVector(ray.direction);
    // Follows the ray to the plane z = 0: from (0, 0, 10) along (1, 0, -5) the factor is 2, which
    // gives (2, 0).
    return (origin + direction * (-origin.z / direction.z)).xy();
}

}  // namespace lumenfold::tools
