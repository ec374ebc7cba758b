#pragma once

#include "host/render/Layer.h"
#include "library/geometry/Geo.h"
#include "tools/editor/MeshProp.h"
#include "tools/geoedit/ErrorMarks.h"

namespace lumenfold::tools {

/// What the geometry editor shows: a frame of the reference sheet, and over it the outline and the
/// triangles of that frame's geometry.
class GeoView {
public:
    /// The radius of a point's handle, in the units of the geometry.
    static constexpr double kHandleRadius = 5.0;
    /// Four make a handle a diamond.
    static constexpr int POINT_HANDLE_SLICES = 4;

    explicit GeoView(const host::Viewport& viewport);

    /// Null for none.
    void setReference(const host::Deck* sheet) { rGeoProp.setDeck(sheet); }
    void setFrame(int frame) { rGeoProp.setIndex(frame); }
    int frame() const { return rGeoProp.index(); }

    /// Fits the rectangle into the view.
    void focusCamera(const Rect& rect);
    /// Of the outline: exteriors are green, holes blue and marked points red.
    void rebuild(const CVCommon::Geo& geo, const ErrorMarks& marks);
    /// Of the triangles that were generated last.
    void refreshMesh(const CVCommon::Geo& geo);
    void showMesh(bool isShown);

    /// The point of the geometry's plane under a point of the window.
    Vec2 rayToUV(Vec2 windowPoint) const;

    host::Layer rLayer{"GeoEdit"};

private:
    host::Camera rCamera;
    host::Prop rGeoProp;
    MeshProp rDebugProp;
    MeshProp rMeshProp;
};

}  // namespace lumenfold::tools
