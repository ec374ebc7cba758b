/*
 * Turns changes of a geometry into requests to an editor host, in place of the local changes. A
 * request names a table of the document, a key in it and, except for a removal, the new value. For
 * whole rings, ring 0 leads to the polygon or the list of polygons, any other number to the list
 * of holes.
 */
#include "library/geometry/CVSchema.h"
#include "library/geometry/Geo.h"
#include "library/kiln/EditRequests.h"

namespace lumenfold::CVCommon {

using CVKiln::EditRequests;

void Geo::requestCustomizeFrame(EditRequests& editor, int frame, const Rect& rect) const {
    editor.requestModifyField(tData["tFrameGeometry"], frame, newGeometry(rect));
}

void Geo::requestModifyRect(EditRequests& editor, int frame, const Rect& rect) const {
    // For a frame without an override this is the default geometry, whose rect the other such
    // frames use as well.
    editor.requestModifyField(getGeometry(frame), "tRect", writeRect(rect));
}

void Geo::requestModifyPoint(EditRequests& editor, PointIndex pointIndex, Vec2 point) const {
    editor.requestModifyField(polygon(pointIndex), pointIndex.point, writePoint(point));
}

void Geo::requestInsertPoint(EditRequests& editor, PointIndex prevPointIndex, Vec2 point) const {
    // After the last point the position wraps to 1, as in `insertPoint`.
    editor.requestInsertField(polygon(prevPointIndex), neighbor(prevPointIndex, 1).point,
                              writePoint(point));
}

void Geo::requestRemovePoint(EditRequests& editor, PointIndex pointIndex) const {
    // A ring of 4 can lose a point and still be a triangle. From 3 down the whole ring goes, and
    // the address's `point` plays no part.
    if (pointCount(pointIndex) > 3) {
        editor.requestRemoveField(polygon(pointIndex), pointIndex.point);
    } else {
        requestRemovePolygon(editor, pointIndex);
    }
}

void Geo::requestModifyPolygon(EditRequests& editor, const Ring& tPolygon, PointIndex ring) const {
    if (ring.ring == 0) {
        editor.requestModifyField(polygonRecord(ring), "tExteriorPoints", writeRing(tPolygon));
    } else {
        editor.requestModifyField(holes(ring), ring.ring, writeRing(tPolygon));
    }
}

void Geo::requestInsertPolygon(EditRequests& editor, const Ring& tPolygon, PointIndex ring) const {
    if (ring.ring == 0) {
        editor.requestInsertField(polygons(ring.frame), ring.polygon, newPolygon(tPolygon));
    } else if (holes(ring).isAbsent()) {
        // Without a list to insert into, the request sets a new one that already contains the
        // hole, so a single request is enough.
        editor.requestModifyField(polygonRecord(ring), "tNegativePolygons",
                                  Value::list({writeRing(tPolygon)}));
    } else {
        editor.requestInsertField(holes(ring), ring.ring, writeRing(tPolygon));
    }
}

void Geo::requestRemovePolygon(EditRequests& editor, PointIndex ring) const {
    if (ring.ring == 0) {
        editor.requestRemoveField(polygons(ring.frame), ring.polygon);
    } else {
        editor.requestRemoveField(holes(ring), ring.ring);
    }
}

void Geo::sendGeneratedData(EditRequests& editor) const {
    // The ranges refer to positions among the indices, and the indices to vertices, so the four
    // values fit together only as a set.
    editor.sendTransaction([&] {
        for (const char* key :
             {"tVertices", "tIndices", "tDefaultIndexRange", "tFrameIndexRanges"}) {
            // `triangulate` puts new tables under these keys, so each is prepared under its parent
            // and key before it is sent.
            CVSchema::prepareForEditing(tData[key], tData, key);
            editor.requestModifyField(tData, key, tData[key]);
        }
    });
}

}  // namespace lumenfold::CVCommon
